#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

enum class LevelType { Normal, Challenge, Endless, Classic };
REFLECT_ENUM(LevelType, Normal, Challenge, Endless, Classic);

/// What the stars of a level measure.
enum class LevelGoalType {
    Earnings = 0,
    Payments = 1,
    Tips = 2,
    Patrons = 3,
    Hearts = 4,
    Items = 5,
    ComboBonus = 6,
    Collectibles = 7,
    XP = 8,
    PP = 9,
    Obstacle = 10,
    Special = 11,
    None = 1000
};
REFLECT_ENUM(LevelGoalType, Earnings, Payments, Tips, Patrons, Hearts, Items, ComboBonus, Collectibles, XP, PP,
             Obstacle, Special, None);

/// Whether a level keeps score of this goal. The others only reserve their numbers.
constexpr bool IsScored(LevelGoalType goal) {
    return goal <= LevelGoalType::ComboBonus;
}

/// Whether this goal is a sum of the coins that patrons leave.
constexpr bool CountsCoins(LevelGoalType goal) {
    return goal <= LevelGoalType::Tips;
}

/// What closes the shop.
enum class LevelLimitType { Time, Patrons, Endless };
REFLECT_ENUM(LevelLimitType, Time, Patrons, Endless);

/// What loses a level on the spot.
enum class LevelFailType { UnfulfilledPatron, WastedItem, OverdoneItem, PerishedItem, AppetizerUsed, CoinsStolen };
REFLECT_ENUM(LevelFailType, UnfulfilledPatron, WastedItem, OverdoneItem, PerishedItem, AppetizerUsed, CoinsStolen);

/// Whether anything in a level raises this condition.
constexpr bool IsRaised(LevelFailType type) {
    return type != LevelFailType::PerishedItem && type != LevelFailType::AppetizerUsed;
}

/// The goals of classic and endless play.
enum class LevelEmblemGoal { PatronsServed, AllPatronHappy, NoOverDoneOrWasted, PlayedDuration, TotalEarnings };
REFLECT_ENUM(LevelEmblemGoal, PatronsServed, AllPatronHappy, NoOverDoneOrWasted, PlayedDuration, TotalEarnings);

/// The two looks of a level gauge.
enum class LevelDisplayType { Normal, Max };
REFLECT_ENUM(LevelDisplayType, Normal, Max);

enum class ObstacleType { Thief, Loiterer, None };
REFLECT_ENUM(ObstacleType, Thief, Loiterer, None);

/// Who may be drawn for one entry of a level.
enum class PatronEventType {
    KnownAny,
    UnknownAny,
    Any,
    KnownCommon,
    UnknownCommon,
    Common,
    KnownRare,
    UnknownRare,
    Rare,
    KnownEpic,
    UnknownEpic,
    Epic,
    KnownLegendary,
    UnknownLegendary,
    Legendary,
    Specific
};
REFLECT_ENUM(PatronEventType, KnownAny, UnknownAny, Any, KnownCommon, UnknownCommon, Common, KnownRare, UnknownRare,
             Rare, KnownEpic, UnknownEpic, Epic, KnownLegendary, UnknownLegendary, Legendary, Specific);

}  // namespace Fizzwick2
