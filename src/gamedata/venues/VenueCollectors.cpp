// The part of VenueDataController that runs the collectors and their boosts.

#include <algorithm>

#include "commerce/analytics/AnalyticsController.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/Collector.h"
#include "gamedata/venues/VenueDataController.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

using Constants::BoostType;

namespace {

// Every collect date, boost date and boost type in this part is read and written through here.
PlayerData& Saved() {
    return PlayerDataController::Get().SaveData();
}

// The dates that collecting and boosting store come from this clock, and so does the time that
// AmountAt compares them with. Using another clock for one side would shift the amount earned.
DateTime TrustedNow() {
    return TimeCheatPreventionController::Get().GetAdjustedTime();
}

}  // namespace

VenueDataController::CollectorInfo VenueDataController::GetCollectorInfoForCollectorType(CollectorType type) {
    switch (type) {
        case CollectorType::Coins: return {FurnishingType::Coins, "coins"};
        case CollectorType::Mana: return {FurnishingType::Mana, "mana"};
        // Covers the appetizers and any value without a case of its own, so a new collector type
        // would be treated as the appetizers until it gets one.
        default: return {FurnishingType::Appetizer, "appetizer"};
    }
}

// Combines the authored values at the furnishing's present level with the saved dates. The result
// is built anew on each call, so an upgrade, a collection or a boost shows in the next query
// without any refresh. The upgrade also applies to the whole time since the last collection,
// because no earlier level is recorded here.
Collector VenueDataController::CollectorOf(int venueID, CollectorType type) const {
    const FurnishingData& furnishing =
        Content(venueID).FurnishingDataForKey(GetCollectorInfoForCollectorType(type).saveKey);
    const int level = GetFurnishingLevel(venueID, furnishing.saveIndex);
    // The map offers no way to empty the mana shrine, so the tables give it no production.
    const auto value = [&](FurnishingAttributeType wanted) {
        // A missing attribute reads as 0, and a rate or capacity of 0 makes CanProduce false.
        const auto* attribute = FindBy(furnishing.attributes, &FurnishingAttribute::type, wanted);
        return attribute ? attribute->FloatForLevel(level) : 0;
    };
    // The casts drop fractions, so a rate of 12.8 becomes 12, while timeToFill keeps its fraction.
    return {.rate = static_cast<int>(value(FurnishingAttributeType::ProductionRate)),
            .capacity = static_cast<int>(value(FurnishingAttributeType::Capacity)),
            .timeToFill = value(FurnishingAttributeType::TimeToFill),
            .lastCollect = GetLastCollectDateForCollector(venueID, type),
            .lastBoost = GetLastBoostDateForCollector(venueID, type),
            .boostHours = Constants::BoostDurationForBoostType(GetLastBoostTypeForCollector(venueID, type))};
}

bool VenueDataController::CollectorCanProduce(int venueID, CollectorType type) const {
    return CollectorOf(venueID, type).CanProduce();
}

// No running count is stored; the amount follows from the dates each time it is asked for.
int VenueDataController::EarnedSinceLastCollected(int venueID, CollectorType type) const {
    return CollectorOf(venueID, type).AmountAt(TrustedNow());
}

DateTime VenueDataController::ProjectedFirstValueTime(int venueID, CollectorType type, int minimumValue) const {
    return CollectorOf(venueID, type).FirstValueTime(minimumValue);
}

DateTime VenueDataController::ProjectedFullTime(int venueID, CollectorType type) const {
    return CollectorOf(venueID, type).FullTime();
}

int VenueDataController::ClaimCollectedSinceLastCollect(int venueID, CollectorType type, Vec2 mapPosition) {
    const int amount = EarnedSinceLastCollected(venueID, type);
    // Leaves before the collect date is touched, so claiming too early does not restart the
    // collector and lose the time already passed.
    if (amount == 0) return 0;

    Log::Info("Collecting {} of {}", amount, EnumName(type));
    EarnCollectorAmount(venueID, type, amount);
    // Mana is credited like the others, but sends neither a signal nor an analytics event from
    // here.
    if (type == CollectorType::Appetizers) {
        AnalyticsController::Get().TriggerAppetizersCollected(venueID, amount);
    } else if (type == CollectorType::Coins) {
        MessageBroker::Publish(OnCoinsCollected{amount, mapPosition});
        AnalyticsController::Get().TriggerCoinsCollected(venueID, amount);
    }
    return amount;
}

// The free room at the appetizer item's present level. With a capacity of 20, holding 17 leaves 3,
// and holding 22 leaves 0 rather than -2, which would otherwise reach EarnCollectorAmount as a
// negative credit.
int VenueDataController::RoomForAppetizers(int venueID) const {
    const int capacity = GetShopItemIntValueForKeys(venueID, Content(venueID).appetizerKey, ShopItemType::Appetizer,
                                                    ShopItemAttributeType::Capacity);
    return std::max(capacity - AppetizersForVenue(venueID), 0);
}

void VenueDataController::EarnCollectorAmount(int venueID, CollectorType type, int amount) {
    // Emptied first, so that no save holds both the credit and the full collector.
    SetLastCollectDateForCollector(venueID, type, TrustedNow());
    if (type == CollectorType::Coins) {
        PlayerDataController::Get().EarnCoins(amount);
    } else if (type == CollectorType::Mana) {
        PlayerDataController::Get().EarnMana(amount, false);
    } else {
        // The collector has already been emptied, so what does not fit is lost: with 8 collected
        // and room for 3, the venue gains 3 and the other 5 are gone.
        amount = std::min(amount, RoomForAppetizers(venueID));
        EarnAppetizersForVenue(venueID, amount);
    }
    // Comes after the cut above, so the statistics count the appetizers actually credited. The
    // quest totals are checked last, once the new amount is in.
    StatsDataController::Get().VenueStatsForVenueIndex(venueID).AddCollectorCollected(type, amount);
    StatsDataController::Get().CheckVenueQuestTotals(venueID);
}

// Starts the boost at the present time and takes no payment itself. The date and type are set
// before Save, so that the save includes them.
void VenueDataController::BoostCollectorType(int venueID, CollectorType type, BoostType boostType) {
    SetLastBoostDateForCollector(venueID, type, TrustedNow(), boostType);
    PlayerDataController::Get().Save(SaveDataType::SoftData);
    PlayerDataController::Get().AddQueuedBoostVisual(venueID, type);
}

// The end is inclusive: a boost of 4 hours still counts at exactly 4 hours, when BoostTimeLeft is
// already zero.
bool VenueDataController::CollectorIsBoosted(int venueID, CollectorType type) const {
    return TimeSinceLastBoost(venueID, type).TotalHours() <=
           Constants::BoostDurationForBoostType(GetLastBoostTypeForCollector(venueID, type));
}

// Goes negative once the boost has run out: a boost of 4 hours started 5 hours ago gives minus 1
// hour. A caller that shows the time must allow for that or ask CollectorIsBoosted first.
TimeSpan VenueDataController::BoostTimeLeft(int venueID, CollectorType type) const {
    const float hours = Constants::BoostDurationForBoostType(GetLastBoostTypeForCollector(venueID, type));
    return TimeSpan::FromHours(hours) - TimeSinceLastBoost(venueID, type);
}

TimeSpan VenueDataController::TimeSinceLastBoost(int venueID, CollectorType type) const {
    return Saved().TimeSinceLastBoost(venueID, type);
}

// Belongs together with the boost date: the type gives the duration and the date gives the start,
// so neither says alone whether a boost is running.
BoostType VenueDataController::GetLastBoostTypeForCollector(int venueID, CollectorType type) const {
    return Saved().GetLastBoostTypeForCollector(venueID, type);
}

DateTime VenueDataController::GetLastCollectDateForCollector(int venueID, CollectorType type) const {
    return Saved().GetLastCollectDateForCollector(venueID, type);
}

DateTime VenueDataController::GetLastBoostDateForCollector(int venueID, CollectorType type) const {
    return Saved().GetLastBoostDateForCollector(venueID, type);
}

DateTime VenueDataController::SetLastCollectDateForCollector(int venueID, CollectorType type, DateTime dateTime) {
    return Saved().SetLastCollectDateForCollector(venueID, type, dateTime);
}

DateTime VenueDataController::SetLastBoostDateForCollector(int venueID, CollectorType type, DateTime dateTime,
                                                           BoostType boostType) {
    return Saved().SetLastBoostDateForCollector(venueID, type, dateTime, boostType);
}

}  // namespace Fizzwick2
