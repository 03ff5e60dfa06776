/*
 * Turns quest conditions written by name into compact number slots, and later uses those slots to
 * pick a count out of a level's, a venue's or a day's statistics. ReadCondition does the first for
 * both kinds of condition; the meaning of each slot depends on the location. The two check methods
 * handle the locations that only their own statistics have and pass the rest to CountIn. An entry
 * that the combo list or the venue lookup does not have counts as 0.
 */
#include "gamedata/quests/QuestCondition.h"

#include <map>

#include "gamedata/levels/Order.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerTypes.h"
#include "persistence/statistics/DailyStats.h"
#include "persistence/statistics/FW2Stats.h"

namespace Fizzwick2 {

namespace {

// The condition as the table spells it. The key and value stay raw nodes because the location
// decides which type they are read as.
template <class Location>
struct WrittenCondition {
    Location location{};
    Node key;
    Node value;
    Order ignoring;
    Order without;
    Order anyOf;

    REFLECT_RECORD(WrittenCondition, location, key, value, ignoring, without, anyOf);
};

template <class Enum>
int ReadKey(const Node& node) {
    return static_cast<int>(Read<Enum>(node));
}

// Combos are written by length but stored from 0, so a written 3 becomes index 2.
int ReadComboIndex(const Node& length) {
    return length.AsInt() - 1;
}

// The trait decides which enum the value's name belongs to; whatever is not gender, rarity or
// class is read as a race.
int ReadTrait(Constants::PatronInfoIndices trait, const Node& value) {
    using enum Constants::PatronInfoIndices;
    if (trait == Gender) return ReadKey<PatronGender>(value);
    if (trait == Rarity) return ReadKey<PatronRarity>(value);
    return trait == Class ? ReadKey<PatronClass>(value) : ReadKey<PatronRace>(value);
}

/// Venue and daily conditions number their locations differently, but name them alike.
template <class Condition>
Condition ReadCondition(const Node& node) {
    using namespace Constants;
    // Looked up by the location's name, since the same location can have different numbers in the
    // two enums. A location that is neither here nor OrdersServed keeps its key as text in
    // primaryString, as PatronsServed does.
    static const std::map<std::string, int (*)(const Node&)> keyReaders{
        {"LevelDetails", ReadKey<LevelInfoIndices>},       {"WorkersUsed", ReadKey<WorkerId>},
        {"PatronHappiness", ReadKey<PatronHappiness>},     {"WrongOrders", ReadKey<WrongOrdersIndices>},
        {"VenueInfo", ReadKey<VenueQuestsVenueInfo>},      {"Combos", ReadComboIndex},
        {"ObstaclesSuccess", ReadKey<PotionShopObstacle>}, {"ObstaclesFoiled", ReadKey<PotionShopObstacle>},
        {"TimeValues", ReadKey<PotionShopTime>},           {"PatronInfo", ReadKey<PatronInfoIndices>},
        {"CollectorInfo", ReadKey<CollectorType>},         {"PartiesHosted", ReadKey<PartyTypeIndices>}};

    using Location = decltype(Condition::location);
    const auto written = Read<WrittenCondition<Location>>(node);
    Condition condition{{}, written.location};
    if (written.key.IsNull() && written.anyOf.value == 0) node.Fail("a condition needs a key");

    // For orders the four slots hold bit masks: the order wanted, the bits to ignore, the bits
    // that rule an order out, and the bits of which one is enough.
    if (written.location == Location::OrdersServed) {
        condition.primaryInt = written.key.IsNull() ? 0 : Order::FromNode(written.key).value;
        condition.secondaryInt = written.ignoring.value;
        condition.tertiaryInt = written.without.value;
        condition.quaternaryInt = written.anyOf.value;
    } else if (const auto reader = keyReaders.find(EnumName(written.location)); reader != keyReaders.end()) {
        condition.primaryInt = reader->second(written.key);
    } else {
        condition.primaryString = written.key.AsText();
    }
    // This has to follow the reading of the key, because primaryInt now says which trait the value
    // belongs to.
    if (written.location == Location::PatronInfo)
        condition.secondaryInt = ReadTrait(PatronInfoIndices{condition.primaryInt}, written.value);
    return condition;
}

// The cast drops any fraction, so 2.9 counts as 2.
int Whole(auto amount) {
    return static_cast<int>(amount);
}

int CheckOrdersServed(const CountTable& served, const QuestConditionData& condition) {
    int count = 0;
    for (const auto& [orderValue, times] : served) {
        if (condition.CountsOrder(orderValue)) count += Whole(times);
    }
    return count;
}

// The list may be shorter than the combo asked for: with two entries, index 2 gives 0. ssize keeps
// the comparison signed.
int CheckCombos(const CountList& combos, int index) {
    return index >= 0 && index < std::ssize(combos) ? Whole(combos[index]) : 0;
}

/// Reads the tables that a level's statistics and a day's have in common.
int CountIn(const auto& stats, const auto& condition) {
    using Location = decltype(condition.location);
    const int key = condition.primaryInt;
    switch (condition.location) {
        case Location::LevelDetails: return Whole(TallyOf(stats.LevelInfoDict(), key));
        case Location::WorkersUsed: return Whole(TallyOf(stats.WorkersUsed(), key));
        case Location::PatronHappiness: return Whole(TallyOf(stats.PatronHappiness(), PatronHappiness{key}));
        case Location::OrdersServed: return CheckOrdersServed(stats.OrdersServedDict(), condition);
        case Location::Combos: return CheckCombos(stats.ComboList(), key);
        case Location::TimeValues: return Whole(TallyOf(stats.TimeValuesDict(), key));
        // Two lookups: the trait selects an inner table, and the trait's value selects the count
        // in it.
        case Location::PatronInfo:
            return Whole(TallyOf(TallyOf(stats.ServedMasterDict(), key), condition.secondaryInt));
        default: return 0;
    }
}

// These numbers come from the venue controller's progress, not from the statistics being judged;
// the statistics only supply the venue's id.
int GetVenueInfo(int venueID, Constants::VenueQuestsVenueInfo info) {
    switch (info) {
        case Constants::VenueQuestsVenueInfo::LevelsCompleted:
            return VenueDataController::Get().FurthestLevelCompleted(venueID);
        case Constants::VenueQuestsVenueInfo::ChallengesCompleted:
            return VenueDataController::Get().GetTotalChallengesCompleted(venueID);
    }
    return 0;
}

}  // namespace

// Excluded bits are tested before ignored ones are removed, so a bit in both masks still rejects
// the order. With primaryInt 1 and secondaryInt 4, order 5 is reduced to 1 and counts, while order
// 3 stays 3 and does not. A quaternaryInt above 0 replaces this exact match: one shared bit is
// then enough, and primaryInt is not looked at.
bool QuestConditionData::CountsOrder(int orderValue) const {
    if (orderValue & tertiaryInt) return false;
    const int considered = orderValue & ~secondaryInt;
    return quaternaryInt > 0 ? (considered & quaternaryInt) != 0 : considered == primaryInt;
}

// Returns a count rather than a verdict; the quest adds up its conditions and compares the sum
// with its target.
int VenueQuestConditionData::CheckForCompletion(const GameStats& stats) const {
    using Location = VenueStatsDataLocation;
    switch (location) {
        case Location::PatronsServed: return Whole(TallyOf(stats.PatronsServed(), primaryString));
        case Location::WrongOrders: return Whole(TallyOf(stats.WrongOrders(), primaryInt));
        case Location::VenueInfo:
            return GetVenueInfo(stats.CurrentVenue(), Constants::VenueQuestsVenueInfo{primaryInt});
        case Location::ObstaclesSuccess: return Whole(TallyOf(stats.ObstacleSuccessDict(), primaryInt));
        case Location::ObstaclesFoiled: return Whole(TallyOf(stats.ObstacleFoiledDict(), primaryInt));
        case Location::CollectorInfo: {
            const auto* venue = dynamic_cast<const VenueStats*>(&stats);
            return venue ? Whole(TallyOf(venue->CollectorCollected(), primaryInt)) : 0;
        }
        default: return CountIn(stats, *this);
    }
}

VenueQuestConditionData VenueQuestConditionData::FromNode(const Node& node) {
    return ReadCondition<VenueQuestConditionData>(node);
}

int DailyQuestConditionData::CheckForConditionValue(const DailyStats& stats) const {
    return location == DailyStatsDataLocation::PartiesHosted ? Whole(TallyOf(stats.PartiesHosted(), primaryInt))
                                                             : CountIn(stats, *this);
}

DailyQuestConditionData DailyQuestConditionData::FromNode(const Node& node) {
    return ReadCondition<DailyQuestConditionData>(node);
}

}  // namespace Fizzwick2
