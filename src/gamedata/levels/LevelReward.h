#pragma once

#include <string>
#include <vector>

#include "gamedata/chests/ChestTypes.h"
#include "gamedata/common/Resources.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

/// What the first completion of a level awards.
struct LevelReward {
    ResourceReward reward;
    PlayerReward playerReward;
    ChestReward chestReward;
    /// Shown and reported, but credited to nobody.
    int patronTokens = 0;
    int appetizers = 0;
    /// The character keys of the patrons that it unlocks, and of those that parties may discover from then on.
    std::vector<std::string> patronsAwarded;
    std::vector<std::string> patronsGachable;

    bool HasAwarded() const { return !patronsAwarded.empty(); }
    bool HasGachable() const { return !patronsGachable.empty(); }

    REFLECT_RECORD(LevelReward, reward, playerReward, chestReward, patronTokens, appetizers, patronsAwarded,
                   patronsGachable);
};

}  // namespace Fizzwick2
