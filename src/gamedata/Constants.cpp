/*
 * Turns the shared constants into answers about ad counts, gem prices, boost durations and
 * collectors; the functions keep no state.
 */
#include "gamedata/Constants.h"

#include <algorithm>
#include <cmath>

namespace Fizzwick2::Constants {

int GetDefaultRewardedAdsCount(RewardedAdsLocation adsLocation) {
    using enum RewardedAdsLocation;
    switch (adsLocation) {
        case DoubleLoginGiftReward:
        case BonusGemsTooltip: return 1;
        case BonusCoinsTooltip: return 2;
        case PotluckParty:
        case DoubleEarnings:
        case BonusCoinsMarket: return ADS_PER_DAY;
        case RefillMana: return 6;
        case BoostCollector: return 10;
    }
    // Reached only by a value outside the enum, since each location has a case above.
    return 0;
}

int GemCostForCoin(int coinAmount) {
    // 120 coins / 50 = 2.4, which costs 2 gems; 30 coins would come to 0 and are raised to 1.
    return std::max(1, static_cast<int>(std::floor(static_cast<float>(coinAmount) / COIN_PER_GEM_RATIO)));
}

int GemCostForMana(int manaAmount) {
    // 10 mana / 3.5 = 2.86, which costs 3 gems; 0 mana costs 0, as there is no minimum here.
    return static_cast<int>(std::ceil(static_cast<float>(manaAmount) / MANA_PER_GEM_RATIO));
}

float BoostDurationForBoostType(BoostType type) {
    return type == BoostType::Premium ? PREMIUM_BOOST_DURATION_IN_HOURS : FREE_BOOST_DURATION_IN_HOURS;
}

CollectorType GetCollectorTypeForFurnishingType(FurnishingType furnishingType) {
    switch (furnishingType) {
        case FurnishingType::Mana: return CollectorType::Mana;
        case FurnishingType::Coins: return CollectorType::Coins;
        case FurnishingType::Appetizer: return CollectorType::Appetizers;
        // Venue upgrades have no collector of their own, so they end at None.
        case FurnishingType::VenueUpgrades: break;
    }
    return CollectorType::None;
}

int MinimumCollectValueForCollectorType(CollectorType collectorType) {
    return collectorType == CollectorType::Coins ? 10 : 1;
}

}  // namespace Fizzwick2::Constants
