#pragma once

#include "commerce/ads/AdsController.h"
#include "framework/scenes/UIRoot.h"
#include "screens/market/MarketSignals.h"
#include "screens/market/NeedMoreFrames.h"

namespace Fizzwick2 {

/// Stays loaded with the map and with every level, and answers a shortage or a failed video with its popup. It also
/// opens the market for whoever asks.
class NeedMoreUIRoot : public UIRoot, public AdsControllerDelegate {
public:
    void OnAdsFinishedPlaying() override;
    void OnAdsSkippedPlaying() override;
    void OnAdsFailed() override;

private:
    Routine InitializeRoutine() override;
    void CloseNeedMoreUI();
    void RewardMana(int mana);
    Routine ShowMarket(MarketTabs tab);
    void StartNotice(Ref<AdNoticeFrame> notice, bool checkPermission);
    Routine NoticeFlow(Ref<AdNoticeFrame> notice, bool checkPermission);

    Ref<NeedMoreManaFrame> _manaFrame;
    Ref<NeedMoreCoinsFrame> _coinFrame;
    Ref<NeedMoreGemsFrame> _gemFrame;
    Ref<NoAvailableAdsFrame> _noAdsFrame;
    Ref<FailedAdsFrame> _failedAdsFrame;
    Ref<PermissionAdsFrame> _permissionAdsFrame;
    int _manaReward = 0;  ///< Promised for the video that is playing.
    RoutineHandle _notice;
    RoutineHandle _openingMarket;

    REFLECT(NeedMoreUIRoot, UIRoot, _manaFrame, _coinFrame, _gemFrame, _noAdsFrame, _failedAdsFrame,
            _permissionAdsFrame);
};

}  // namespace Fizzwick2
