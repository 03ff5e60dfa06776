#pragma once

#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"
#include "gamedata/chests/ChestTypes.h"

namespace Fizzwick2 {

/// What the chest screen is loaded with. It draws, credits and saves them all as it opens, so whoever takes them from
/// the player's queue clears that without saving: one save then holds both changes.
struct ChestRewardData : ISceneData {
    explicit ChestRewardData(std::vector<ChestRewardQueueItem> chests, Deferred closed = {})
        : toReward(std::move(chests)), deferred(closed) {}

    std::vector<ChestRewardQueueItem> toReward;
    Deferred deferred;  ///< Resolved when the screen closes.
};

}  // namespace Fizzwick2
