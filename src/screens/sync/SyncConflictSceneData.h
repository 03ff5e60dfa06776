#pragma once

#include "framework/scenes/ISceneData.h"
#include "online/PlayFabSyncManager.h"
#include "persistence/PlayerData.h"

namespace Fizzwick2 {

/// What SyncConflictUI is loaded with.
struct SyncConflictSceneData : ISceneData {
    std::shared_ptr<PlayerData> localData;
    std::shared_ptr<PlayerData> cloudData;
    /// Takes the player's choice, once.
    std::function<void(PlayFabSyncResolution)> conflictResolutionAction;
};

}  // namespace Fizzwick2
