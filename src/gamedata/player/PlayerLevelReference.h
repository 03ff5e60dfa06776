#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "gamedata/common/LevelExpInfo.h"
#include "gamedata/common/Resources.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

/// One row of a level table.
struct LevelExpEntry {
    /// The experience needed within the level.
    std::uint64_t levelExp = 0;

    REFLECT_RECORD(LevelExpEntry, levelExp);
};

struct PlayerExpEntry : LevelExpEntry {
    /// Granted on reaching the level, as are the title and the avatar where it has them.
    ResourceValues levelReward;
    int title = 0;
    AvatarIndex avatar = AvatarIndex::None;
    int manaCapacity = 0;
    float manaPerHour = 0;

    REFLECT(PlayerExpEntry, LevelExpEntry, levelReward, title, avatar, manaCapacity, manaPerHour);
};

/// The player's levels. A `row` is a level less 1; the table has a spare row after the top level.
struct PlayerLevelReference : Table {
    std::vector<PlayerExpEntry> levels;

    /// The total at which a level is reached.
    std::uint64_t RequiredExperienceForLevel(int level) const;
    LevelExpInfo CharacterLevelForExperience(std::uint64_t experience) const;

    bool HasAvatarReward(int row) const { return levels.at(row).avatar != AvatarIndex::None; }
    bool HasTitleReward(int row) const { return levels.at(row).title != 0; }
    /// The latest avatar, and the latest title, of the rows up to this one.
    AvatarIndex GetProgressAvatarIndex(int row) const;
    int GetTitleID(int row) const;
    /// In the player's language.
    std::string GetTitleForID(int id) const;

    ResourceValues GetRewardForLevel(int row) const { return levels.at(row).levelReward; }
    int ManaCapacityForLevel(int row) const { return levels.at(row).manaCapacity; }
    /// Per hour.
    float ManaRechargeRate(int row) const { return levels.at(row).manaPerHour; }

    void Check() const override;

    REFLECT(PlayerLevelReference, Table, levels);
};

/// The levels of every worker.
struct WorkerLevelReference : Table {
    std::vector<LevelExpEntry> levels;

    /// The total at which a level is reached.
    std::uint64_t RequiredExperienceForLevel(int level) const;
    LevelExpInfo WorkerLevelForExperience(std::uint64_t experience) const;

    void Check() const override;

    REFLECT(WorkerLevelReference, Table, levels);
};

}  // namespace Fizzwick2
