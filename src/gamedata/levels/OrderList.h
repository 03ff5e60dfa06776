#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "gamedata/levels/LevelReward.h"
#include "gamedata/levels/LevelTypes.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

/// One patron of a level, written `{at: 12, orders: [red+cork, fish], patron: Rare}`. The patron is a
/// `PatronEventType` or a character key; without one, anybody known may come.
struct OrderSet {
    /// An order bubble has room for this many.
    static constexpr int MaxOrders = 3;

    PatronEventType patronType = PatronEventType::KnownAny;
    std::string patronKey;
    /// In seconds of level time.
    float entranceTime = 0;
    std::vector<int> orderValues;

    static OrderSet FromNode(const Node& node);
};

struct ObstacleAttributes {
    /// For foiling it.
    float xpGiven = 0;
    /// How long a thief waits before it snatches the coins; 0 means 5 seconds.
    float waitingTime = 0;
    /// How long a thief stays away after a theft.
    float actionInterval = 0;
    /// A loiterer's skin, 1 to 5; 0 takes the next of a shuffled order.
    int skin = 0;

    REFLECT_RECORD(ObstacleAttributes, xpGiven, waitingTime, actionInterval, skin);
};

/// One obstacle of a level, written `{at: 40, obstacle: Thief}` with any of its attributes alongside.
struct ObstacleEvent {
    float entranceTime = 0;
    ObstacleType obstacle = ObstacleType::Thief;
    ObstacleAttributes attributes;

    static ObstacleEvent FromNode(const Node& node);
};

/// The script of a normal level or a challenge: its rules, who comes when, and its reward.
struct OrderList : Table {
    VenueEnum venue = VenueEnum::PotionShop;
    LevelGoalType goalType = LevelGoalType::Payments;
    /// One for each star; the first is the pass mark.
    std::vector<int> goalTargets;
    LevelLimitType limit = LevelLimitType::Patrons;
    /// Seconds or patrons.
    float limitValue = 0;
    std::vector<LevelFailType> failConditions;
    /// Charged only for a replay with nothing left to win.
    int manaCost = 0;
    /// Seconds added to every patron's patience, which never drops below the minimum.
    int patienceModifier = 0;
    int minimumPatience = 0;
    /// 1 to 4; anything else shows no recommendation.
    int recommendedLevel = 0;
    std::vector<OrderSet> orderSets;
    std::vector<ObstacleEvent> obstacles;
    LevelReward levelReward;

    const OrderSet& GetOrderSet(int index) const { return orderSets.at(index); }
    float GetEntranceTime(int index) const { return GetOrderSet(index).entranceTime; }
    /// Empty unless the set asks for a specific patron.
    std::string GetPatronKey(int index) const;
    /// Without the empty placeholders.
    std::vector<int> GetOrders(int index) const;
    const ObstacleEvent& GetObstacle(int index) const { return obstacles.at(index); }
    /// `index` counts only the obstacles of that type.
    const ObstacleEvent& GetObstacleOfType(ObstacleType type, int index) const;

    void Check() const override;

    REFLECT(OrderList, Table, venue, goalType, goalTargets, limit, limitValue, failConditions, manaCost,
            patienceModifier, minimumPatience, recommendedLevel, orderSets, obstacles, levelReward);
};

}  // namespace Fizzwick2
