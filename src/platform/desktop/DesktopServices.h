#pragma once

#include <filesystem>

#include "engine/core/Runtime.h"
#include "platform/Device.h"
#include "platform/desktop/CurlDownloads.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalBackend.h"
#include "platform/desktop/LocalNotifications.h"
#include "platform/desktop/LocalSocialNetwork.h"
#include "platform/desktop/LocalStore.h"

namespace Platform {

struct DesktopOptions {
    /// The backend's file. By default it lies in the data folder, which then has a backend of its own.
    std::filesystem::path backendFile;
    bool offline = false;
    /// Off wherever no player sits in front of the game.
    bool opensLinks = false;
    /// The game is stepped on a clock of its own, ahead of real time. Each frame then lets the backend's file catch up
    /// with the requests so far, so that answers keep to the frames that they would take on a healthy disk.
    bool steppedClock = false;
    /// The run's, from which the servers draw the ids that the player sees, such as a new player's.
    std::uint32_t seed = 0;
};

class LocalServiceContent;

/// Every outside facility as a desktop has it. Their files lie in "services" under the data folder.
class DesktopServices final : public Engine::System {
public:
    /// Makes them all and provides each to the current run under its interface.
    static DesktopServices& Provide(const DesktopOptions& options = {});
    static DesktopServices& Get() { return Engine::Runtime::Use<DesktopServices>(); }

    DesktopServices(const DesktopOptions& options, const std::filesystem::path& folder,
                    const LocalServiceContent& content);

    void Tick() override;

    const bool steppedClock;
    LocalWorld world;
    Device device;
    EventLog events;
    LocalBackend backend;
    LocalSocialNetwork social;
    LocalStore store;
    HouseAds ads;
    LocalAnalytics analytics;
    LocalNotifications notifications;
    DesktopPermissions permissions;
    DesktopLinks links;
    CurlDownloads downloads;
};

}  // namespace Platform
