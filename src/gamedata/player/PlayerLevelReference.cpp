/*
 * Converts between total experience and levels for players and workers, and looks up what a
 * player's level brings. Both tables share the templates below, which walk the rows from the first
 * level up. The checks establish what the lookups rely on, such as the table's size and a levelExp
 * above 0.
 */
#include "gamedata/player/PlayerLevelReference.h"

#include "engine/text/Localization.h"
#include "gamedata/Constants.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(PlayerLevelReference);
REGISTER_TABLE(WorkerLevelReference);

namespace {

// Sums the rows before the level: with rows of 100 and 200, level 1 needs 0 and level 3 needs 300.
// The max keeps a level of 0 or less from giving take a negative count.
std::uint64_t TotalToReach(const auto& rows, int level) {
    std::uint64_t total = 0;
    for (const LevelExpEntry& row : rows | std::views::take(std::max(level - 1, 0))) total += row.levelExp;
    return total;
}

// Takes each row's cost off until the rest no longer fills one. With rows of 100 and 200, a total
// of 100 is already level 2 with 0 left over, and 150 is level 2 with 50. Past the last row, the
// last level is returned with a cost of 0 and the surplus.
LevelExpInfo LevelAt(const auto& rows, std::uint64_t experience) {
    std::uint16_t level = 0;
    for (const LevelExpEntry& row : rows) {
        ++level;
        if (experience < row.levelExp) return {level, 0, row.levelExp, experience};
        experience -= row.levelExp;
    }
    return {level, 0, 0, experience};
}

void RequireExperience(const auto& rows) {
    for (const LevelExpEntry& row : rows)
        Require(row.levelExp > 0, "every row needs a levelExp above 0, or its level would be skipped");
}

}  // namespace

std::uint64_t PlayerLevelReference::RequiredExperienceForLevel(int level) const {
    return TotalToReach(levels, level);
}

LevelExpInfo PlayerLevelReference::CharacterLevelForExperience(std::uint64_t experience) const {
    return LevelAt(levels, experience);
}

// Steps back to the nearest row with an avatar. Row 0 ends the search even without one, and the
// result is then None.
AvatarIndex PlayerLevelReference::GetProgressAvatarIndex(int row) const {
    while (row > 0 && !HasAvatarReward(row)) --row;
    return levels.at(row).avatar;
}

int PlayerLevelReference::GetTitleID(int row) const {
    while (row > 0 && !HasTitleReward(row)) --row;
    return levels.at(row).title;
}

// Rows without a title store 0, so id 0 has to be ruled out before the search, which could
// otherwise match such a row.
std::string PlayerLevelReference::GetTitleForID(int id) const {
    if (id == 0 || !FindBy(levels, &PlayerExpEntry::title, id)) return Constants::TITLE_FALLBACK_KEY;
    return Localization::Translate(fmt::format("Strings/title.rank.{}.name", id));
}

void PlayerLevelReference::Check() const {
    constexpr int TopLevel = Constants::MAX_PLAYER_LEVEL;
    // The size comes first because the loops below index up to TopLevel without bounds checks.
    RequireSize(levels, TopLevel + 1, "levels, with its spare row,");
    RequireExperience(levels);
    for (int row = 0; row <= TopLevel; ++row) {
        Require(levels[row].manaCapacity >= Constants::MAX_MANA_FOR_LEVEL && levels[row].manaPerHour > 0,
                "row {0} needs a manaPerHour, and a manaCapacity of at least {1}", row + 1,
                Constants::MAX_MANA_FOR_LEVEL);
    }
    for (int row = 0; row < TopLevel; ++row) {
        // With this, only the spare row lacks a title, so GetTitleID steps back at most once.
        Require(levels[row].title == row + 1, "the title of level {0} must be {0}", row + 1);
        Require(!HasAvatarReward(row) || !HasAvatarReward(row + 1), "levels {} and {} may not both have an avatar",
                row + 1, row + 2);
    }
    Require(!GetRewardForLevel(TopLevel).HasResources() && !HasAvatarReward(TopLevel) && !HasTitleReward(TopLevel),
            "the spare row may award nothing");
}

std::uint64_t WorkerLevelReference::RequiredExperienceForLevel(int level) const {
    return TotalToReach(levels, level);
}

LevelExpInfo WorkerLevelReference::WorkerLevelForExperience(std::uint64_t experience) const {
    return LevelAt(levels, experience);
}

void WorkerLevelReference::Check() const {
    RequireSize(levels, Constants::MAX_WORKER_LEVEL, "levels");
    RequireExperience(levels);
}

}  // namespace Fizzwick2
