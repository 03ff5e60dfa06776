#pragma once

#include <string>

#include "framework/Prelude.h"
#include "gamedata/quests/QuestTypes.h"

namespace Fizzwick2 {

class DailyStats;
class GameStats;

/// Which entry of a statistics table a quest counts. Tables write the keys by name:
///
///     {location: LevelDetails, key: Tips}           {location: PatronInfo, key: Race, value: Elf}
///     {location: Combos, key: 3}                    {location: OrdersServed, key: purple, ignoring: cork+ribbon}
///     {location: PatronsServed, key: bart}          {location: OrdersServed, anyOf: cork, without: ribbon}
struct QuestConditionData {
    int primaryInt = 0;
    int secondaryInt = 0;
    int tertiaryInt = 0;
    int quaternaryInt = 0;
    std::string primaryString;

    /// Whether an order value is one that an `OrdersServed` condition counts.
    bool CountsOrder(int orderValue) const;
};

struct VenueQuestConditionData : QuestConditionData {
    VenueStatsDataLocation location{};

    /// Collectors count only in a venue's own statistics, never in one level's.
    int CheckForCompletion(const GameStats& stats) const;

    static VenueQuestConditionData FromNode(const Node& node);
};

struct DailyQuestConditionData : QuestConditionData {
    DailyStatsDataLocation location{};

    int CheckForConditionValue(const DailyStats& stats) const;

    static DailyQuestConditionData FromNode(const Node& node);
};

}  // namespace Fizzwick2
