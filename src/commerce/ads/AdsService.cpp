/*
 * Takes a rewarded video from a screen's request to the outcome that the screen hears. `ShowAd`
 * puts up the spinner and starts the video; the network's events only set flags, and the
 * application's return from its pause turns those flags into a call on the listener. The
 * controller's methods at the end are the way in for screens. `InitializeWithOnlineDependencies`
 * has to run first, since it starts the network client and connects its events.
 */
#include "commerce/ads/AdsService.h"

#include "framework/NavigationSignals.h"
#include "gamedata/GameDataSignals.h"
#include "persistence/PlayerDataController.h"
#include "platform/ServiceSettings.h"

namespace Fizzwick2 {

using Platform::AdEvent;

REGISTER_COMPONENT(AdsService);

namespace {

constexpr float SpinnerTimeOutSeconds = 15;
constexpr float EmulationSeconds = 2;

Platform::IAdNetwork& Client() {
    return Runtime::Use<Platform::IAdNetwork>();
}

const char* PlacementName(AdsPlacementType placement) {
    switch (placement) {
        case AdsPlacementType::PotluckParty: return "PotluckParty";
        case AdsPlacementType::DoubleLoginGiftReward: return "DoubleLoginGiftReward";
        case AdsPlacementType::DoubleEarnings: return "DoubleEarnings";
        case AdsPlacementType::Boost: return "Boost";
        case AdsPlacementType::RefillMana: return "RefillMana";
        case AdsPlacementType::ReplaceDailyQuest: return "ReplaceDailyQuest";
        default: return "DefaultRewardedVideo";
    }
}

}  // namespace

void AdsService::InitializeWithOnlineDependencies(bool) {
    InitializeClient();
    Client().EnableDiagnostics();
    Client().SetListener(Bind(this, &AdsService::OnAdEvent));
    Receive<PlayerAgeChangedSignal>(&AdsService::InitializeClient);
    _initialized = true;
}

void AdsService::InitializeClient() {
    const PlayerDataController& player = PlayerDataController::Get();
    const Platform::ServiceSettings& settings = Platform::ServiceSettings::Get();
    // An age that was never given counts as mature; only a known age that is not mature selects
    // the under-13 key. This runs again on each `PlayerAgeChangedSignal`, so the key follows the
    // player's answer.
    const bool isMature = !player.IsPlayerAgeSet() || player.IsPlayerAgeMature();
    Client().Initialize(isMature ? settings.adAppKey : settings.adAppKeyUnder13);
}

void AdsService::ShowAd(AdsPlacementType placement) {
    if (_isTryingToShowAds) return;
    Publish(ShowAdSpinner{});
    Log::Info("Time Out Spinner {} seconds", SpinnerTimeOutSeconds);
    // The timer takes the spinner down and lets a new request through; the listener hears nothing
    // from it.
    Invoke([this] { EndWaiting(); }, SpinnerTimeOutSeconds);

    if (!Client().IsRewardedVideoAvailable()) {
        Log::Info("Rewared video NOT available");
        return Deliver(&AdsControllerDelegate::OnAdsFailed);
    }
    Log::Info("Rewared video IS available");
    _isTryingToShowAds = true;
    // Clears what an earlier video left behind, so that its reward is not paid out for this one.
    // It has to come before the call below, whose events set these flags.
    _shouldBeRewarded = _adsFailed = false;
    Client().ShowRewardedVideo(PlacementName(placement));
}

void AdsService::OnAdEvent(AdEvent event, const std::string& detail) {
    if (!detail.empty()) Log::Info("The ad network reports: {}", detail);
    if (event == AdEvent::AvailabilityChanged) return;
    // The flags add up over a video's events: Rewarded followed by Closed still leaves the reward
    // set.
    _shouldBeRewarded |= event == AdEvent::Rewarded;
    _adsFailed |= event == AdEvent::ShowFailed;
    _isTryingToShowAds = false;
    // After Rewarded or Closed the spinner stays until an outcome is delivered or the timer runs
    // out.
    if (event != AdEvent::Rewarded && event != AdEvent::Closed) Publish(HideAdSpinner{});
}

void AdsService::OnApplicationPause(bool paused) {
    if (!_initialized) return;
    Client().OnApplicationPause(paused);
    _isTryingToShowAds = false;
    if (paused) return;

    // The flag is cleared before the listener is called, so coming back a second time does not pay
    // again. A reward goes before a failure.
    if (std::exchange(_shouldBeRewarded, false)) {
        Deliver(&AdsControllerDelegate::OnAdsFinishedPlaying);
    } else if (std::exchange(_adsFailed, false)) {
        Deliver(&AdsControllerDelegate::OnAdsFailed);
    }
}

Routine AdsService::Emulate(Outcome outcome) {
    Log::Info("Emulating start showing ads for 2 seconds wait");
    co_await Seconds(EmulationSeconds);
    Log::Info("Emulating done showing ads");
    Deliver(outcome);
}

void AdsService::Deliver(Outcome outcome) {
    if (_activeListener) {
        (*_activeListener.*outcome)();
    } else {
        Log::Info("Nothing is waiting for the outcome of the ad");
    }
    EndWaiting();
}

void AdsService::EndWaiting() {
    Publish(HideAdSpinner{});
    _isTryingToShowAds = false;
}

void AdsController::ShowAd(Ref<AdsControllerDelegate> source, AdsPlacementType adsPlacementType) const {
    // Registered first, because with no video the service calls the listener before its `ShowAd`
    // returns.
    RegisterDelegate(source);
    Service().ShowAd(adsPlacementType);
}

void AdsController::RegisterDelegate(Ref<AdsControllerDelegate> source) const {
    Service().SetListener(source);
}

bool AdsController::HasRewardedAds() const {
    return Client().IsRewardedVideoAvailable();
}

}  // namespace Fizzwick2
