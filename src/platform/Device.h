/*
 * Bundles the device's identity, platform and kind into one plain value, which defaults to a
 * desktop running Linux.
 */
#pragma once

#include "platform/Backend.h"

namespace Platform {

enum class RunningPlatform { Android, IPhone, Web, Windows, Linux };
enum class DeviceKind { Unknown, Handheld, Console, Desktop };

/// What the game runs on.
struct Device {
    DeviceIdentity identity;
    RunningPlatform platform = RunningPlatform::Linux;
    DeviceKind kind = DeviceKind::Desktop;
};

}  // namespace Platform
