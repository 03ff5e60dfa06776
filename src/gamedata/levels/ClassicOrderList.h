#pragma once

#include <vector>

#include "gamedata/levels/Order.h"
#include "gamedata/levels/OrderList.h"

namespace Fizzwick2 {

struct ItemProduct {
    int difficulty = 0;
    Order orderValue;

    REFLECT_RECORD(ItemProduct, difficulty, orderValue);
};

/// What the random patrons of a venue may order.
struct ItemList : Table {
    VenueEnum venue = VenueEnum::PotionShop;
    std::vector<ItemProduct> items;

    /// Any order value of that difficulty, which must have one.
    int GetRandomItem(int difficulty) const;

    void Check() const override;

    REFLECT(ItemList, Table, venue, items);
};

struct PatronOrderOdds {
    float odds = 0;
    /// The difficulty of each of the patron's orders.
    std::vector<int> orderGroups;

    REFLECT_RECORD(PatronOrderOdds, odds, orderGroups);
};

struct OrderOddsList : Table {
    std::vector<PatronOrderOdds> orderOddsList;

    void Check() const override;

    REFLECT(OrderOddsList, Table, orderOddsList);
};

struct ObstacleOdds {
    float odds = 0;
    ObstacleType obstacle = ObstacleType::None;
    ObstacleAttributes attributes;

    REFLECT_RECORD(ObstacleOdds, odds, obstacle, attributes);
};

struct ObstacleOddsList : Table {
    std::vector<ObstacleOdds> obstacleOddsList;

    void Check() const override;

    REFLECT(ObstacleOddsList, Table, obstacleOddsList);
};

/// How hard a mode is from some second of level time on.
struct DifficultyConfig {
    float timeStart = 0;
    float minVisitInterval = 0;
    float maxVisitInterval = 0;
    Asset<OrderOddsList> orderOddsSet;
    float minObstacleInterval = 0;
    float maxObstacleInterval = 0;
    Asset<ObstacleOddsList> obstacleOddsSet;
    int patienceModifier = 0;
    int minimumPatience = 0;

    REFLECT_RECORD(DifficultyConfig, timeStart, minVisitInterval, maxVisitInterval, orderOddsSet, minObstacleInterval,
                   maxObstacleInterval, obstacleOddsSet, patienceModifier, minimumPatience);
};

/// The classic or the endless mode of a venue: its goals, and the odds by which it makes up patrons and obstacles.
struct ClassicOrderList : Table {
    Asset<ItemList> itemList;
    float baseTimeLimit = 0;
    int patronsGoal = 0;
    int timeGoal = 0;
    int earningsGoal = 0;
    int manaCost = 0;
    std::vector<DifficultyConfig> difficultyList;

    /// The band with the latest start that is not after `levelTimer`, or else the first.
    const DifficultyConfig& GetConfigForTime(float levelTimer) const;
    float GetVisitInterval(float levelTimer) const;
    std::vector<int> GetRandomOrders(float levelTimer) const;
    float GetObstacleInterval(float levelTimer) const;
    ObstacleType GetRandomObstacle(float levelTimer) const;
    /// Null when the band in force has no such obstacle.
    const ObstacleAttributes* GetObstacleAttributes(ObstacleType type, float levelTimer) const;

    void Check() const override;

    REFLECT(ClassicOrderList, Table, itemList, baseTimeLimit, patronsGoal, timeGoal, earningsGoal, manaCost,
            difficultyList);
};

}  // namespace Fizzwick2
