#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Platform {

struct NotificationChannel {
    static constexpr int HighImportance = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = HighImportance;
    bool showsBadge = true;
};

enum class NotificationTiming { Inexact, Exact, ExactAndAllowWhileIdle };

struct Notification {
    std::optional<int> id;  ///< Replaces the one with the same id; without it the system picks one.
    std::string channelId;
    std::string title;
    std::string text;
    Engine::DateTime fireTime;  ///< Local time, by the device's clock.
    Engine::TimeSpan repeatEvery;
    NotificationTiming timing = NotificationTiming::Inexact;
    std::string smallIcon;
    std::string largeIcon;
    std::array<float, 4> color{1, 1, 1, 1};
    bool bigText = false;
    bool autoCancel = true;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string callbackData;
};

/// Reminders that the system shows while the game is closed.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id. Throws if it cannot be scheduled.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// The callback data of the notification that opened the app, if one did.
    virtual std::optional<std::string> LaunchData() const = 0;
};

}  // namespace Platform
