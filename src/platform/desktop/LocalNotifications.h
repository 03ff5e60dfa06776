#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Files.h"
#include "platform/Notifications.h"
#include "platform/desktop/LocalWorld.h"

namespace Platform {

/// Keeps the schedule of reminders in a readable file. A desktop has nothing that would show them later.
class LocalNotifications final : public INotifications {
public:
    LocalNotifications(LocalWorld& world, std::filesystem::path file)
        : _world(world), _file(std::move(file), Engine::LargestFileRead) {}

    std::optional<std::string> launchData;

    /// In the order they were scheduled.
    const std::vector<Notification>& Pending() const { return _pending; }

    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<std::string> LaunchData() const override { return launchData; }

private:
    static constexpr int FirstPickedId = 1000;

    void Write();

    LocalWorld& _world;
    Engine::KeptFile _file;
    std::map<std::string, NotificationChannel> _channels;
    std::vector<Notification> _pending;
    int _nextId = FirstPickedId;
};

}  // namespace Platform
