#pragma once

#include <string>
#include <vector>

#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/catalogue/IconType.h"
#include "gamedata/common/LevelExpInfo.h"
#include "gamedata/common/Resources.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

/// A player's level as every bar shows it.
struct LevelProgress {
    explicit LevelProgress(const LevelExpInfo& info);

    int level;
    bool isMaxed;
    float fill;
    std::string text;
};

struct RewardAmount {
    IconType icon;
    int amount;
};

/// The coins, mana and gems that a reward has any of, in that order.
std::vector<RewardAmount> AmountsOf(const ResourceValues& reward);
/// The portrait that reaching a player level unlocks, or null.
Asset<Sprite> AvatarRewardOf(int level);
/// Null for an avatar that the game does not have.
Asset<Sprite> PortraitOf(AvatarIndex avatar);

}  // namespace Fizzwick2
