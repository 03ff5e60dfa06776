#include "persistence/records/FW2DailyValues.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Fizzwick2 {

using Constants::RewardedAdsLocation;

FW2DailyValues::FW2DailyValues() {
    ResetRewardedAdValues();
    RepairDates();
    // As if the last bonus had been claimed a day ago, so that a new player's first day is ready at once, even
    // before 04:00.
    RefreshLastClaimDate(Clock::Now().AddHours(-Constants::DAILY_HOURS_GAP));
}

int FW2DailyValues::RewardedAdsForLocation(RewardedAdsLocation location) const {
    const auto found = _rapl.find(static_cast<uint16_t>(location));
    return found != _rapl.end() ? found->second : 0;
}

void FW2DailyValues::DidWatchAdForLocation(RewardedAdsLocation location) {
    const auto found = _rapl.find(static_cast<uint16_t>(location));
    if (found == _rapl.end()) return;
    uint16_t& adsLeft = found->second;
    adsLeft = ClampTo16Bits(adsLeft - 1);
    Log::Info("DID watch ad for {} \n {} ads left for today", EnumName(location), adsLeft);
}

void FW2DailyValues::ResetRewardedAdValues() {
    for (const RewardedAdsLocation location : EnumValues<RewardedAdsLocation>())
        _rapl[static_cast<uint16_t>(location)] = ClampTo16Bits(Constants::GetDefaultRewardedAdsCount(location));
}

void FW2DailyValues::OnPostDeserialize() {
    _dqs.OnPostDeserialize();
    // No day allows more ads than a new day gives.
    for (auto& [location, adsLeft] : _rapl)
        adsLeft = ClampTo16Bits(adsLeft, Constants::GetDefaultRewardedAdsCount(RewardedAdsLocation{location}));
    RepairDates();
}

void FW2DailyValues::RepairDates() {
    const DateTime yesterdaysReset = Clock::Now().AddDays(-1).Date().AddHours(Constants::ADS_TIME_REFRESH_HOUR);
    SavedDate::Repair(_llcd, yesterdaysReset);
    SavedDate::Repair(_lard, yesterdaysReset);
}

}  // namespace Fizzwick2
