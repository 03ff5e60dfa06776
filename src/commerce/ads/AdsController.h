#pragma once

#include "framework/services/DataController.h"

namespace Fizzwick2 {

class AdsService;

enum class AdsPlacementType {
    PotluckParty,
    DoubleLoginGiftReward,
    DoubleEarnings,
    Boost,
    RefillMana,
    BonusCoinsMarket,
    ReplaceDailyQuest,
    DefaultRewarded,
};

/// A screen that offers a rewarded video. It checks the day's allowance, counts the ad and pays the reward itself.
class AdsControllerDelegate {
public:
    virtual ~AdsControllerDelegate() = default;

    /// Comes when the application is back in front after the video.
    virtual void OnAdsFinishedPlaying() = 0;
    /// Comes inside `ShowAd` when there is no video, and otherwise on coming back.
    virtual void OnAdsFailed() = 0;
    virtual void OnAdsSkippedPlaying() {}
};

/// Rewarded videos.
class AdsController : public ControllerOf<AdsController, AdsService> {
public:
    /// `source` hears the next outcome, even when this request is dropped because another is under way.
    void ShowAd(Ref<AdsControllerDelegate> source, AdsPlacementType adsPlacementType) const;
    void RegisterDelegate(Ref<AdsControllerDelegate> source) const;
    bool HasRewardedAds() const;
};

}  // namespace Fizzwick2
