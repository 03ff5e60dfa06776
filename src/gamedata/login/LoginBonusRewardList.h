/*
 * Describes the login rotation as a list of days, each with resources, chests or both, that
 * callers read by position.
 */
#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/common/Resources.h"

namespace Fizzwick2 {

/// One day of the login rotation.
struct LoginBonusReward {
    /// By watching a video.
    bool canDouble = false;
    ResourceValues resources;
    ChestReward chests;

    bool HasResources() const { return resources.HasResources(); }
    bool HasChests() const { return chests.HasChests(); }

    REFLECT_RECORD(LoginBonusReward, canDouble, resources, chests);
};

struct LoginBonusRewardList : Table {
    int loginRewardID = 0;
    std::vector<LoginBonusReward> rewards;

    int GetRewardCount() const { return static_cast<int>(rewards.size()); }
    // Counts from 0 and does not wrap round: with 7 days, 6 is the last valid index and 7 throws,
    // so the caller must keep it in range.
    const LoginBonusReward& RewardForIndex(int index) const { return rewards.at(index); }

    void Check() const override;

    REFLECT(LoginBonusRewardList, Table, loginRewardID, rewards);
};

}  // namespace Fizzwick2
