/*
 * Turns notification requests into records for the platform's INotifications service, which does
 * the scheduling and cancelling. NotificationManager goes through the bridge functions, where the
 * caller picks an id that can later cancel the notification. QuillNotifications schedules
 * directly, without an id but with a callback text; GetNotificationCallback reads the launch data
 * back and matches it to a NotificationCallbackType.
 */
#include "commerce/notifications/NotificationManager.h"

#include "engine/core/Clock.h"
#include "online/PlainText.h"

namespace Quillbyte {

using Platform::INotifications;
using Platform::Notification;

REGISTER_COMPONENT(NotificationManager);
REGISTER_COMPONENT(OneSignalManager);

namespace AndroidLocalNotificationBridge {
namespace {

TimeSpan WholeSeconds(TimeSpan span) {
    // Cuts toward zero rather than rounding: 90.7 seconds become 90.
    return TimeSpan::FromSeconds(std::trunc(span.TotalSeconds()));
}

Notification Compose(int id, TimeSpan delay, const std::string& title, const std::string& message, const Style& style) {
    return {.id = id,
            .title = title,
            .text = message,
            .fireTime = Clock::Now() + WholeSeconds(delay),
            .smallIcon = "notify_icon_small",
            .largeIcon = style.bigIcon,
            .color = style.color,
            .sound = style.sound,
            .vibrate = style.vibrate,
            .lights = style.lights};
}

}  // namespace

void SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message, const Style& style,
                      NotificationExecuteMode mode) {
    Notification notification = Compose(id, delay, title, message, style);
    notification.timing = mode;
    Runtime::Use<INotifications>().Schedule(notification);
}

void SendRepeatingNotification(int id, TimeSpan delay, TimeSpan interval, const std::string& title,
                               const std::string& message, const Style& style) {
    // The delay sets the first firing and the interval the spacing after it; each is cut to whole
    // seconds separately. The timing mode stays at the default of Notification.
    Notification notification = Compose(id, delay, title, message, style);
    notification.repeatEvery = WholeSeconds(interval);
    Runtime::Use<INotifications>().Schedule(notification);
}

void CancelNotification(int id) {
    Runtime::Use<INotifications>().Cancel(id);
}

void CancelAllNotifications() {
    Runtime::Use<INotifications>().CancelAll();
}

}  // namespace AndroidLocalNotificationBridge

void NotificationManager::ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                                    int delaySeconds) {
    AndroidLocalNotificationBridge::SendNotification(id, TimeSpan::FromSeconds(delaySeconds), title, message);
}

void NotificationManager::OnApplicationPause(bool paused) {
    // Only a resume cancels, so notifications scheduled before the pause can still appear while
    // the game is in the background.
    if (!paused && cancelAllOnResume) CancelAllLocalNotifications();
}

void QuillNotifications::ScheduleNotification(TimeSpan delay, const std::string& title, const std::string& message,
                                              std::array<float, 4> smallIconColor, const std::string& icon,
                                              const std::string& callbackData) {
    // The delay is not cut to whole seconds here, and no id is set, so the record keeps its
    // default one.
    Runtime::Use<INotifications>().Schedule({.title = title,
                                             .text = message,
                                             .fireTime = Clock::Now() + delay,
                                             .smallIcon = icon,
                                             .largeIcon = "app_icon",
                                             .color = smallIconColor,
                                             .sound = false,
                                             .vibrate = false,
                                             .callbackData = callbackData});
}

NotificationCallbackType QuillNotifications::GetNotificationCallback() {
    const auto data = Runtime::Use<INotifications>().LaunchData();
    // Having no launch data is an ordinary case and logs nothing, unlike data that matches no
    // type.
    if (!data) return NotificationCallbackType::Empty;
    for (const auto type : EnumValues<NotificationCallbackType>()) {
        // Both sides are lowered, so "newdailyquests" gives NewDailyQuests.
        if (PlainText::ToLower(EnumName(type)) == PlainText::ToLower(*data)) return type;
    }
    // No enumerator has an empty name, so an empty text gets past the loop and is told apart only
    // here.
    if (data->empty()) {
        Log::Error("Callback data exists, but data is empty or null");
    } else {
        Log::Error("Error when parsing Local Notification Callback with data: {}. Error: there is no such type", *data);
    }
    return NotificationCallbackType::Empty;
}

}  // namespace Quillbyte
