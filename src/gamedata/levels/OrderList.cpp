/*
 * Reads the script of a level from its written form, checks it and answers questions about its
 * patrons and obstacles by index. Entries are first read into Written structs that mirror the
 * notation, then converted into the types that the rest of the game uses. Conversion rejects what
 * is wrong within one entry, while Check covers what depends on the whole level, its venue or the
 * patron roster.
 */
#include "gamedata/levels/OrderList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"
#include "gamedata/levels/Order.h"
#include "gamedata/patrons/PatronList.h"

namespace Fizzwick2 {

REGISTER_TABLE(OrderList);

namespace {

struct WrittenOrderSet {
    float at = 0;
    std::vector<Order> orders;
    // Holds either an enum name or a character key; OrderSet::FromNode decides which.
    std::string patron = "KnownAny";

    REFLECT_RECORD(WrittenOrderSet, at, orders, patron);
};

// Inherits the attributes so that they can be written next to `at` and `obstacle` rather than in a
// nested record.
struct WrittenObstacle : ObstacleAttributes {
    float at = 0;
    // Starts as None, unlike ObstacleEvent, so that an entry without an obstacle is noticed.
    ObstacleType obstacle = ObstacleType::None;

    REFLECT(WrittenObstacle, ObstacleAttributes, at, obstacle);
};

void CheckGoal(const OrderList& level) {
    Require(IsScored(level.goalType), "no level keeps score of this goalType");
    Require(!level.goalTargets.empty() && std::ssize(level.goalTargets) <= Constants::STARSPERGAMELEVEL,
            "goalTargets needs one to three entries");
    // Together with the rising order below, this puts every target above 0.
    Require(level.goalTargets.front() > 0, "the first goal target must be above 0");
    RequireRising(level.goalTargets, std::identity{}, "goalTargets");
    Require(level.limit != LevelLimitType::Endless && level.limitValue > 0,
            "a level needs a Time or Patrons limit above 0");
}

void CheckFailConditions(const OrderList& level) {
    for (const LevelFailType type : level.failConditions) {
        // Wasted and overdone items count only in the potion shop. CoinsStolen, for example, is
        // accepted in any venue.
        const bool aboutMistakes = type == LevelFailType::WastedItem || type == LevelFailType::OverdoneItem;
        Require(IsRaised(type) && (!aboutMistakes || level.venue == VenueEnum::PotionShop),
                "nothing in this venue raises the fail condition {}", EnumName(type));
    }
}

void CheckPatrons(const OrderList& level) {
    Require(!level.orderSets.empty(), "a level needs orderSets");
    // Equal times are allowed: 12, 12, 40 passes.
    Require(std::ranges::is_sorted(level.orderSets, {}, &OrderSet::entranceTime),
            "orderSets must be in order of entrance time");

    const auto roster = Assets::Load<PatronList>(PatronList::TableName);
    Require(roster != nullptr, "a level cannot be checked without the roster");
    const auto requireKnown = [&](const std::string& key) {
        Require(roster->FindByCharacterKey(key), "no patron is called '{}'", key);
    };
    for (const OrderSet& set : level.orderSets) {
        // A misspelt type such as `Raer` was read as a character key, so this is where it comes to
        // light.
        if (set.patronType == PatronEventType::Specific) requireKnown(set.patronKey);
        for (const int order : set.orderValues) {
            Require(CanBeMade(level.venue, order), "the patron at {} s orders something that this venue cannot make",
                    set.entranceTime);
        }
    }
    std::ranges::for_each(level.levelReward.patronsAwarded, requireKnown);
    std::ranges::for_each(level.levelReward.patronsGachable, requireKnown);
}

}  // namespace

OrderSet OrderSet::FromNode(const Node& node) {
    const auto written = Read<WrittenOrderSet>(node);
    if (written.orders.empty() || std::ssize(written.orders) > MaxOrders) node.Fail("a patron has one to three orders");

    // Text that is no enum name becomes a Specific patron. `Rare` gives that type and leaves the
    // key empty; other text is kept as the key below.
    OrderSet set{.patronType = ParseEnum<PatronEventType>(written.patron).value_or(PatronEventType::Specific),
                 .entranceTime = written.at};
    if (set.patronType == PatronEventType::Specific) set.patronKey = written.patron;
    for (const Order order : written.orders) set.orderValues.push_back(order.value);
    return set;
}

ObstacleEvent ObstacleEvent::FromNode(const Node& node) {
    const auto written = Read<WrittenObstacle>(node);
    if (written.obstacle == ObstacleType::None) node.Fail("an obstacle is a Thief or a Loiterer");
    // The last initialiser copies just the ObstacleAttributes base out of `written`.
    return {written.at, written.obstacle, written};
}

std::string OrderList::GetPatronKey(int index) const {
    const OrderSet& set = GetOrderSet(index);
    return set.patronType == PatronEventType::Specific ? set.patronKey : std::string();
}

std::vector<int> OrderList::GetOrders(int index) const {
    // `auto` makes a copy, so removing the zeros leaves the table alone. Later orders move up, so
    // positions can differ from those in `orderValues`.
    auto orders = GetOrderSet(index).orderValues;
    std::erase(orders, 0);
    return orders;
}

const ObstacleEvent& OrderList::GetObstacleOfType(ObstacleType type, int index) const {
    for (const ObstacleEvent& event : obstacles) {
        // The count goes down only on a matching type. With Thief, Loiterer, Thief and index 1,
        // the first thief lowers it to 0, the loiterer is passed over and the last thief is
        // returned. A negative index finds nothing and throws.
        if (event.obstacle == type && index-- == 0) return event;
    }
    throw std::out_of_range("The level has fewer obstacles of that type");
}

void OrderList::Check() const {
    CheckGoal(*this);
    CheckFailConditions(*this);
    CheckPatrons(*this);
    // GetObstacle and GetObstacleOfType count in list order, which this makes the order of
    // arrival.
    Require(std::ranges::is_sorted(obstacles, {}, &ObstacleEvent::entranceTime),
            "obstacles must be in order of entrance time");
    Require(levelReward.patronTokens == 0, "nobody is credited with a reward's patronTokens; award a chest instead");
}

}  // namespace Fizzwick2
