/*
 * Makes up the random patrons and obstacles of a mode from odds tables. Each query first picks the
 * difficulty band for the given level time and then draws from the tables that this band points
 * to. The queries do not test their tables themselves: they rely on the rules that the Check
 * methods enforce, such as rising band starts, filled asset references and an item for every
 * difficulty that is asked for.
 */
#include "gamedata/levels/ClassicOrderList.h"

#include "engine/core/Random.h"
#include "framework/random/WeightedIndex.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(ItemList);
REGISTER_TABLE(OrderOddsList);
REGISTER_TABLE(ObstacleOddsList);
REGISTER_TABLE(ClassicOrderList);

namespace {

// Returns a reference into `rows`, so the result lives only as long as the table does.
template <class Row>
const Row& DrawByOdds(const std::vector<Row>& rows) {
    // The odds keep the order of the rows, because the index drawn from them is used to look up
    // the row.
    std::vector<float> odds;
    for (const Row& row : rows) odds.push_back(row.odds);
    return rows.at(Common::WeightedRandomizer::Generate(odds));
}

void RequireOdds(const auto& rows) {
    Require(!rows.empty(), "the table needs at least one row");
    for (const auto& row : rows) Require(row.odds > 0, "odds must be above 0");
}

}  // namespace

// Gathers the matching values first, then picks one. An item listed twice goes into the pool
// twice.
int ItemList::GetRandomItem(int difficulty) const {
    std::vector<int> values;
    for (const ItemProduct& item : items) {
        if (item.difficulty == difficulty) values.push_back(item.orderValue.value);
    }
    return Random::Pick(values);
}

void ItemList::Check() const {
    for (int number = 1; const ItemProduct& item : items) {
        Require(CanBeMade(venue, item.orderValue.value), "this venue cannot make item {}", number++);
    }
}

void OrderOddsList::Check() const {
    RequireOdds(orderOddsList);
    for (const PatronOrderOdds& row : orderOddsList) {
        Require(!row.orderGroups.empty() && std::ssize(row.orderGroups) <= OrderSet::MaxOrders,
                "a patron has one to three orders");
    }
}

void ObstacleOddsList::Check() const {
    RequireOdds(obstacleOddsList);
    // GetObstacleAttributes looks a row up by its type alone, so a second row of the same type
    // would leave it unclear which attributes apply.
    RequireUnique(obstacleOddsList, &ObstacleOdds::obstacle, "obstacle");
    Require(!FindBy(obstacleOddsList, &ObstacleOdds::obstacle, ObstacleType::None),
            "an obstacle is a Thief or a Loiterer");
}

const DifficultyConfig& ClassicOrderList::GetConfigForTime(float levelTimer) const {
    // Walks from the latest band back, so the first start that fits is the right one. With starts
    // 0, 30 and 60, a timer of 45 passes over 60 and stops at 30.
    for (const DifficultyConfig& band : difficultyList | std::views::reverse) {
        if (band.timeStart <= levelTimer) return band;
    }
    // Reached when the timer is before the first start. An empty list throws here.
    return difficultyList.at(0);
}

float ClassicOrderList::GetVisitInterval(float levelTimer) const {
    const DifficultyConfig& band = GetConfigForTime(levelTimer);
    return Random::Range(band.minVisitInterval, band.maxVisitInterval);
}

std::vector<int> ClassicOrderList::GetRandomOrders(float levelTimer) const {
    std::vector<int> orders;
    // Each group gets a draw of its own: groups 1, 1 and 2 give two items of difficulty 1,
    // possibly the same one, and one of difficulty 2.
    for (const int group : DrawByOdds(GetConfigForTime(levelTimer).orderOddsSet->orderOddsList).orderGroups) {
        orders.push_back(itemList->GetRandomItem(group));
    }
    return orders;
}

float ClassicOrderList::GetObstacleInterval(float levelTimer) const {
    const DifficultyConfig& band = GetConfigForTime(levelTimer);
    return Random::Range(band.minObstacleInterval, band.maxObstacleInterval);
}

ObstacleType ClassicOrderList::GetRandomObstacle(float levelTimer) const {
    return DrawByOdds(GetConfigForTime(levelTimer).obstacleOddsSet->obstacleOddsList).obstacle;
}

// A type drawn under one band may be absent from the band of a later time, so callers must allow
// for null. The pointer leads into the table.
const ObstacleAttributes* ClassicOrderList::GetObstacleAttributes(ObstacleType type, float levelTimer) const {
    const auto* row =
        FindBy(GetConfigForTime(levelTimer).obstacleOddsSet->obstacleOddsList, &ObstacleOdds::obstacle, type);
    return row ? &row->attributes : nullptr;
}

void ClassicOrderList::Check() const {
    Require(itemList && !difficultyList.empty(), "a mode needs an itemList and at least one band");
    // GetConfigForTime depends on this order when it searches from the back.
    RequireRising(difficultyList, &DifficultyConfig::timeStart, "timeStart");
    for (const DifficultyConfig& band : difficultyList) {
        // Must come before the loop below, which follows `orderOddsSet`.
        Require(band.orderOddsSet && band.obstacleOddsSet, "the band from {} s needs both sets of odds",
                band.timeStart);
        Require(band.minVisitInterval > 0 && band.minVisitInterval <= band.maxVisitInterval &&
                    band.minObstacleInterval > 0 && band.minObstacleInterval <= band.maxObstacleInterval,
                "the intervals of the band from {0} s need a min above 0 and a max no lower", band.timeStart);
        for (const PatronOrderOdds& row : band.orderOddsSet->orderOddsList) {
            for (const int group : row.orderGroups) {
                // Ensures that GetRandomItem has at least one candidate for each group that a
                // patron row can name.
                Require(FindBy(itemList->items, &ItemProduct::difficulty, group),
                        "the item list has nothing of difficulty {}", group);
            }
        }
    }
}

}  // namespace Fizzwick2
