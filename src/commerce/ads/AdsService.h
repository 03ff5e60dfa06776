#pragma once

#include <string>

#include "commerce/ads/AdsController.h"
#include "framework/services/DataService.h"
#include "platform/AdNetwork.h"

namespace Fizzwick2 {

/// Shows a rewarded video behind the spinner, and tells the screen that asked how it went once the game is back.
class AdsService : public DataService {
public:
    using Outcome = void (AdsControllerDelegate::*)();

    void InitializeWithOnlineDependencies(bool isOnline) override;

    void SetListener(Ref<AdsControllerDelegate> listener) { _activeListener = listener; }
    void ShowAd(AdsPlacementType placement);
    /// Stands in for a video, for trying a screen out.
    Routine Emulate(Outcome outcome);

protected:
    void OnApplicationPause(bool paused) override;

private:
    void InitializeClient();
    void OnAdEvent(Platform::AdEvent event, const std::string& detail);
    void Deliver(Outcome outcome);
    void EndWaiting();

    Ref<AdsControllerDelegate> _activeListener;
    bool _initialized = false;
    bool _isTryingToShowAds = false;
    bool _shouldBeRewarded = false;
    bool _adsFailed = false;

    REFLECT(AdsService, DataService);
};

}  // namespace Fizzwick2
