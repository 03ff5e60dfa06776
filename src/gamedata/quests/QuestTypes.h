#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// Only ever moves forward.
enum class QuestStatus { Unfinished, Completed, Claimed };
REFLECT_ENUM(QuestStatus, Unfinished, Completed, Claimed);

/// A skill quest is judged on one level, a tally quest on running totals.
enum class QuestType { Skill, Tally };
REFLECT_ENUM(QuestType, Skill, Tally);

/// Which of a venue's statistics a quest condition reads.
enum class VenueStatsDataLocation {
    LevelDetails,
    PatronsServed,
    WorkersUsed,
    PatronHappiness,
    OrdersServed,
    WrongOrders,
    VenueInfo,
    Combos,
    ObstaclesSuccess,
    ObstaclesFoiled,
    TimeValues,
    PatronInfo,
    CollectorInfo
};
REFLECT_ENUM(VenueStatsDataLocation, LevelDetails, PatronsServed, WorkersUsed, PatronHappiness, OrdersServed,
             WrongOrders, VenueInfo, Combos, ObstaclesSuccess, ObstaclesFoiled, TimeValues, PatronInfo, CollectorInfo);

/// Which of the day's statistics a quest condition reads.
enum class DailyStatsDataLocation {
    LevelDetails,
    WorkersUsed,
    PatronHappiness,
    OrdersServed,
    Combos,
    TimeValues,
    PatronInfo,
    PartiesHosted
};
REFLECT_ENUM(DailyStatsDataLocation, LevelDetails, WorkersUsed, PatronHappiness, OrdersServed, Combos, TimeValues,
             PatronInfo, PartiesHosted);

}  // namespace Fizzwick2
