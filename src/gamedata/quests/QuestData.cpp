/*
 * Judges quests by adding up their conditions, decides which daily quests a player may get, and
 * draws a new day's set. RandomDailyQuests filters by requirement, leaves out the previous day's
 * groups and then draws one quest per group. The table checks guard the ranges and the supply of
 * groups that this depends on.
 */
#include "gamedata/quests/QuestData.h"

#include <set>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "gamedata/common/Require.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/venues/VenueDataController.h"

namespace Fizzwick2 {

REGISTER_TABLE(VenueQuestDataList);
REGISTER_TABLE(DailyQuestDataList);
REGISTER_TABLE(WeeklyChestList);

namespace {

// Save keys must be unique because a lookup by key can return only one quest.
void CheckQuests(const auto& quests, int highestSaveKey) {
    RequireUnique(quests, &QuestData::saveKey, "saveKey");
    for (const auto& quest : quests) {
        Require(quest.saveKey >= 0 && quest.saveKey <= highestSaveKey, "the saveKey of {} must lie between 0 and {}",
                quest.localizationKey, highestSaveKey);
        RequireTerms(quest.Title(), quest.Description());
        // Without conditions the progress would stay 0, which a LessThan quest with a target of 1
        // would already meet.
        Require(!quest.conditions.empty(), "{} needs conditions", quest.localizationKey);
    }
}

}  // namespace

bool QuestData::CompareValues(int count, int amount, Constants::ValueComparison comparison) {
    using enum Constants::ValueComparison;
    switch (comparison) {
        case NotEqual: return count != amount;
        case Equal: return count == amount;
        case GreaterThan: return count > amount;
        case GreaterThanOrEqual: return count >= amount;
        case LessThan: return count < amount;
        case LessThanOrEqual: return count <= amount;
    }
    return false;
}

// Conditions add up rather than each having to hold: counts of 3 and 4 meet a target of 7.
int VenueQuestData::GetQuestValue(const GameStats& stats) const {
    int progress = 0;
    for (const auto& condition : conditions) progress += condition.CheckForCompletion(stats);
    return progress;
}

void VenueQuestDataList::Check() const {
    // The save keeps a list of statuses as long as the highest key.
    constexpr int HighestSaveKey = 255;
    CheckQuests(quests, HighestSaveKey);
}

// A quest without a requirement is turned down at once. Race and rarity are asked about only where
// the requirement names them.
bool DailyQuestData::UnlockRequirementsMet(int playerLevel) const {
    if (!requirement || !requirement->CheckPlayerLevel(playerLevel)) return false;
    const auto& patrons = PatronDataController::Get();
    return VenueDataController::Get().FurthestLevelCompleted(static_cast<int>(requirement->venueIndex)) >=
               requirement->venueLevelCompleted &&
           (!requirement->patronRace || patrons.PatronRaceIsUnlocked(*requirement->patronRace)) &&
           (!requirement->patronRarity || patrons.PatronRarityIsUnlocked(*requirement->patronRarity));
}

int DailyQuestData::GetQuestValue(const DailyStats& stats) const {
    int progress = 0;
    for (const auto& condition : conditions) progress += condition.CheckForConditionValue(stats);
    return progress;
}

// May return fewer than DAILIES_COUNT keys, or none, when the open groups run out.
std::vector<std::uint16_t> DailyQuestDataList::RandomDailyQuests(const std::vector<std::uint16_t>& previousDailies,
                                                                 int playerLevel) const {
    OrderedMap<int, std::vector<std::uint16_t>> groups;
    for (const DailyQuestData& quest : quests) {
        // The cast to 16 bits loses nothing, because Check limits the save keys to that range.
        if (quest.UnlockRequirementsMet(playerLevel))
            groups[quest.groupKey].push_back(static_cast<std::uint16_t>(quest.saveKey));
    }
    for (const int saveKey : previousDailies) {
        // A key that the table no longer has is skipped. A retired quest is still found, so its
        // group is left out as well.
        if (const DailyQuestData* previous = GetDailyQuestDataForSaveID(saveKey)) groups.erase(previous->groupKey);
    }

    std::vector<std::uint16_t> drawn;
    while (std::ssize(drawn) < Constants::DAILIES_COUNT && !groups.empty()) {
        // The group is drawn before the quest, so having more quests does not make a group
        // likelier. The pair is taken by value because its entry is erased while groupKey is still
        // in use.
        const auto [groupKey, saveKeys] = *(groups.begin() + Random::Range(0, static_cast<int>(groups.size())));
        drawn.push_back(Random::Pick(saveKeys));
        groups.erase(groupKey);
    }
    return drawn;
}

void DailyQuestDataList::Check() const {
    CheckQuests(quests, std::numeric_limits<std::uint16_t>::max());

    // Yesterday's groups are left out, so a full day needs twice as many.
    constexpr int GroupsNeeded = 2 * Constants::DAILIES_COUNT;
    // Each level is checked by itself, since a level range can close groups as well as open them.
    for (int level = 1; level <= Constants::MAX_PLAYER_LEVEL; ++level) {
        std::set<int> open;
        for (const DailyQuestData& quest : quests) {
            // Quests that need venue levels or known patrons are not counted, as a player of this
            // level may have neither. The set counts a group once, however many of its quests are
            // open.
            if (quest.requirement && quest.requirement->CheckPlayerLevel(level) && !quest.requirement->NeedsProgress())
                open.insert(quest.groupKey);
        }
        Require(std::ssize(open) >= GroupsNeeded,
                "player level {} needs {} groups that ask for no other progress, not {}", level, GroupsNeeded,
                open.size());
    }
}

}  // namespace Fizzwick2
