#pragma once

#include "gamedata/Constants.h"
#include "persistence/records/FW2DailyQuest.h"

namespace Fizzwick2 {

/// What starts afresh every day at 04:00: the login bonus, the allowance of rewarded ads and the daily quests.
class FW2DailyValues final : public BaseSaveable {
public:
    FW2DailyValues();

    FW2DailyQuest& DailyQuest() { return _dqs; }
    const FW2DailyQuest& DailyQuest() const { return _dqs; }

    int NextBonusRewardIndex() const { return _nbri; }
    void SetNextBonusRewardIndex(int index) { _nbri = static_cast<uint16_t>(index); }

    DateTime LastLoginClaimDate() const { return SavedDate::ToLocalTime(_llcd); }
    DateTime LastAdResetDate() const { return SavedDate::ToLocalTime(_lard); }
    /// These store the start of the game day in which `time` lies.
    void RefreshLastClaimDate(DateTime time) { _llcd = SavedDate::ToText(SavedDate::DailyResetPoint(time)); }
    void RefreshLastAdDate(DateTime time) { _lard = SavedDate::ToText(SavedDate::DailyResetPoint(time)); }

    /// How many ads are left today.
    int RewardedAdsForLocation(Constants::RewardedAdsLocation location) const;
    bool HasRewardedAds(Constants::RewardedAdsLocation location) const { return RewardedAdsForLocation(location) > 0; }
    void DidWatchAdForLocation(Constants::RewardedAdsLocation location);
    void ResetRewardedAdValues();

    void OnPostDeserialize() override;

private:
    void RepairDates();

    uint16_t _nbri = 0;
    FW2DailyQuest _dqs;
    std::string _llcd;
    OrderedMap<uint16_t, uint16_t> _rapl;
    std::string _lard;

    REFLECT_RECORD(FW2DailyValues, _nbri, _dqs, _llcd, _rapl, _lard)
};

}  // namespace Fizzwick2
