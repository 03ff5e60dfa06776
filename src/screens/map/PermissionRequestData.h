#pragma once

#include "engine/core/Promise.h"
#include "framework/scenes/ISceneData.h"

namespace Fizzwick2 {

/// Why the storage permission is being asked for.
enum class PermissionType { Initial, Ads };

/// What PermissionRequestUI is loaded with.
struct PermissionRequestData : Quillbyte::ISceneData {
    /// The screen resolves it once the player has answered.
    Engine::Deferred onCompleteDeferred;
    PermissionType type = PermissionType::Initial;
};

}  // namespace Fizzwick2
