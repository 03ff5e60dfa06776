#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "gamedata/Constants.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/common/Resources.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/quests/QuestCondition.h"

namespace Fizzwick2 {

/// What venue quests and daily quests have in common. A quest's progress is the sum of its conditions.
struct QuestData {
    /// What saves know the quest by.
    int saveKey = 0;
    std::string localizationKey;
    QuestType questType = QuestType::Tally;
    Constants::ValueComparison valueComp = Constants::ValueComparison::GreaterThanOrEqual;
    float valueAmount = 0;
    ResourceReward reward;

    /// Term keys.
    std::string Title() const { return TermKey(localizationKey, ".name"); }
    std::string Description() const { return TermKey(localizationKey, ".description"); }

    int GetQuestTarget() const { return static_cast<int>(valueAmount); }
    bool IsMetBy(int progress) const { return CompareValues(progress, GetQuestTarget(), valueComp); }
    static bool CompareValues(int count, int amount, Constants::ValueComparison comparison);

    REFLECT_RECORD(QuestData, saveKey, localizationKey, questType, valueComp, valueAmount, reward);
};

struct VenueQuestData : QuestData {
    std::vector<VenueQuestConditionData> conditions;
    /// The quest is not judged until this many of the venue's levels are completed.
    int levelRequirement = 0;

    int GetQuestValue(const GameStats& stats) const;
    bool CheckCompletion(const GameStats& stats) const { return IsMetBy(GetQuestValue(stats)); }

    REFLECT(VenueQuestData, QuestData, conditions, levelRequirement);
};

/// The quests of one venue.
struct VenueQuestDataList : Table {
    VenueEnum venue = VenueEnum::PotionShop;
    std::vector<VenueQuestData> quests;

    void Check() const override;

    REFLECT(VenueQuestDataList, Table, venue, quests);
};

/// When a daily quest may be offered: everything that is given must hold.
struct DailyQuestRequirement {
    int playerLvlMin = 0;
    std::optional<int> playerLvlMax;
    /// This many levels of that venue are completed.
    VenueEnum venueIndex = VenueEnum::PotionShop;
    int venueLevelCompleted = 0;
    /// The player knows such a patron.
    std::optional<PatronRace> patronRace;
    std::optional<PatronRarity> patronRarity;

    bool CheckPlayerLevel(int playerLevel) const {
        return playerLevel >= playerLvlMin && playerLevel <= playerLvlMax.value_or(playerLevel);
    }
    bool NeedsProgress() const { return venueLevelCompleted > 0 || patronRace || patronRarity; }

    REFLECT_RECORD(DailyQuestRequirement, playerLvlMin, playerLvlMax, venueIndex, venueLevelCompleted, patronRace,
                   patronRarity);
};

/// Of its reward only the coins are paid; the experience counts as weekly quest points.
struct DailyQuestData : QuestData {
    std::vector<DailyQuestConditionData> conditions;
    /// A day offers at most one quest of a group.
    int groupKey = 0;
    /// Goes into the place in the title.
    std::string nameSuffix;
    /// A quest without one is retired: saves that hold it still work, but it is never offered.
    std::optional<DailyQuestRequirement> requirement;

    bool UnlockRequirementsMet(int playerLevel) const;
    int GetQuestValue(const DailyStats& stats) const;

    REFLECT(DailyQuestData, QuestData, conditions, groupKey, nameSuffix, requirement);
};

struct DailyQuestDataList : Table {
    std::vector<DailyQuestData> quests;

    /// Null for a key that the table does not have.
    const DailyQuestData* GetDailyQuestDataForSaveID(int saveID) const {
        return FindBy(quests, &DailyQuestData::saveKey, saveID);
    }
    /// The save keys of a new day's quests, each from a group of its own and none from a group of `previousDailies`.
    std::vector<std::uint16_t> RandomDailyQuests(const std::vector<std::uint16_t>& previousDailies,
                                                 int playerLevel) const;

    void Check() const override;

    REFLECT(DailyQuestDataList, Table, quests);
};

struct WeeklyChestData {
    ChestType type = ChestType::Wooden;
    /// On top of those of the chests before it.
    int questPoints = 0;

    REFLECT_RECORD(WeeklyChestData, type, questPoints);
};

/// The chests that a week's quest points open, in order.
struct WeeklyChestList : Table {
    std::vector<WeeklyChestData> items;

    REFLECT(WeeklyChestList, Table, items);
};

}  // namespace Fizzwick2
