#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/Notifications.h"

// The framework's general ways to schedule a notification. The game's own reminders are NotificationService's.

namespace Quillbyte {

using NotificationExecuteMode = Platform::NotificationTiming;

/// Notifications under ids that the caller chooses.
namespace AndroidLocalNotificationBridge {

struct Style {
    std::array<float, 4> color{1, 1, 1, 1};
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
};

/// Times are cut to whole seconds.
void SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message,
                      const Style& style = {}, NotificationExecuteMode mode = NotificationExecuteMode::Inexact);
void SendRepeatingNotification(int id, TimeSpan delay, TimeSpan interval, const std::string& title,
                               const std::string& message, const Style& style = {});
void CancelNotification(int id);
void CancelAllNotifications();

}  // namespace AndroidLocalNotificationBridge

/// The bridge as a component, which can cancel everything when the player comes back.
class NotificationManager : public SingletonBehaviour<NotificationManager> {
public:
    bool cancelAllOnResume = true;

    void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int delaySeconds);
    void CancelLocalNotification(int id) { AndroidLocalNotificationBridge::CancelNotification(id); }
    void CancelAllLocalNotifications() { AndroidLocalNotificationBridge::CancelAllNotifications(); }
    /// Schedules one to try things out with.
    void SendNotif() { ScheduleLocalNotification(1, "Fizzwick", "Hello", 5); }

protected:
    void OnApplicationPause(bool paused) override;

    REFLECT(NotificationManager, SingletonBehaviourBase, cancelAllOnResume, SendNotif);
};

enum class NotificationCallbackType {
    Empty,
    Inactive2Days,
    Inactive5Days,
    NewWeeklyQuests,
    NewDailyQuests,
    DailyQuestsExpiring,
    CollectorsFull,
};
REFLECT_ENUM(NotificationCallbackType, Empty, Inactive2Days, Inactive5Days, NewWeeklyQuests, NewDailyQuests,
             DailyQuestsExpiring, CollectorsFull);

/// Quiet notifications that tell the game, when one of them opens it, which it was.
namespace QuillNotifications {

/// `callbackData` is the name of a `NotificationCallbackType`.
void ScheduleNotification(TimeSpan delay, const std::string& title, const std::string& message,
                          std::array<float, 4> smallIconColor, const std::string& icon,
                          const std::string& callbackData);
NotificationCallbackType GetNotificationCallback();

}  // namespace QuillNotifications

/// Where a service for remote notifications would connect. None does, so its event is never raised.
class OneSignalManager : public SingletonBehaviour<OneSignalManager> {
public:
    std::string appId;
    Event<> OpenedFromRemoteNotification;

    REFLECT(OneSignalManager, SingletonBehaviourBase, appId);
};

}  // namespace Quillbyte
