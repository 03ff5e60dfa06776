/*
 * Answers shortage and video signals with the matching popup, and carries out what the popups ask
 * for. Mana bought with gems is granted at once, while mana for a video waits in _manaReward until
 * the ad callbacks report. A skipped or failed video publishes a signal that this same root
 * receives and turns into a notice. Two routine handles keep a second market opening or a second
 * notice from starting while the first is under way.
 */
#include "screens/market/NeedMoreUIRoot.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "persistence/PlayerDataController.h"
#include "platform/Permissions.h"
#include "screens/market/MarketUISceneData.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(NeedMoreUIRoot);

Routine NeedMoreUIRoot::InitializeRoutine() {
    Receive<CloseNeedMoreSignal>(&NeedMoreUIRoot::CloseNeedMoreUI);
    Receive<LoadNeedMoreManaSignal>(
        [this](const LoadNeedMoreManaSignal& need) { _manaFrame->Show(need.manaRequired); });
    Receive<LoadNeedMoreCoinsSignal>(
        [this](const LoadNeedMoreCoinsSignal& need) { _coinFrame->Show(need.coinsNeeded); });
    Receive<LoadNeedMoreGemsSignal>([this] { _gemFrame->Show(); });
    Receive<DidPressManaWatchAd>([this](const DidPressManaWatchAd& refill) {
        // Stored before the video starts, because OnAdsFinishedPlaying takes the reward from here.
        _manaReward = refill.manaReward;
        AdsController::Get().ShowAd(this, AdsPlacementType::RefillMana);
    });
    Receive<DidPressManaPremium>([this](const DidPressManaPremium& refill) {
        // The price is spent without a test here; NeedMoreManaFrame publishes this signal only
        // when the player can afford it.
        PlayerDataController::Get().SpendPremium(refill.premiumCost);
        RewardMana(refill.manaReward);
    });
    Receive<ShowMarketSignal>([this](const ShowMarketSignal& market) {
        if (!_openingMarket) _openingMarket = StartRoutine(ShowMarket(market.tab));
    });
    Receive<ShowNoAvailableAdsSignal>(
        [this](const ShowNoAvailableAdsSignal& noAds) { StartNotice(_noAdsFrame, noAds.checkPermission); });
    Receive<ShowFailedAdsSignal>([this] { StartNotice(_failedAdsFrame, false); });
    co_return;
}

// Hides all six popups, whichever of them are open, so callers need not know what is showing.
void NeedMoreUIRoot::CloseNeedMoreUI() {
    const Ref<BaseFrame> frames[] = {_manaFrame,  _coinFrame,      _gemFrame,
                                     _noAdsFrame, _failedAdsFrame, _permissionAdsFrame};
    for (const auto& frame : frames) frame->AnimatedHide();
}

void NeedMoreUIRoot::RewardMana(int mana) {
    PlayerDataController::Get().EarnMana(mana);
    CloseNeedMoreUI();
    Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = true});
}

void NeedMoreUIRoot::OnAdsFinishedPlaying() {
    PlayerDataController::Get().DidShowAdForLocation(Constants::RewardedAdsLocation::RefillMana);
    RewardMana(_manaReward);
}

void NeedMoreUIRoot::OnAdsSkippedPlaying() {
    // The popups close before the signal goes out. In the other order, this call could hide the
    // very notice that the signal brings up.
    CloseNeedMoreUI();
    Publish<ShowFailedAdsSignal>();
}

void NeedMoreUIRoot::OnAdsFailed() {
    Log::Info("Mana Ads Failed");
    CloseNeedMoreUI();
    // Only a failed video asks for the permission check; a skipped one shows its notice alone.
    Publish(ShowNoAvailableAdsSignal{.checkPermission = true});
}

Routine NeedMoreUIRoot::ShowMarket(MarketTabs tab) {
    co_await FrameBeforeAScreen();
    // A market that is open has heard the signal too, and turns to that tab.
    if (!SceneRoot::Of("MarketUI")) co_await LoadScenePromise(SceneType::MarketUI, MarketUISceneData(tab));
    // Comes after the load, so the popups stay up until the market is there.
    CloseNeedMoreUI();
}

void NeedMoreUIRoot::StartNotice(Ref<AdNoticeFrame> notice, bool checkPermission) {
    // A second notice would remember the header as the first has left it, hidden.
    if (!_notice) _notice = StartRoutine(NoticeFlow(notice, checkPermission));
}

// Shows the notice, then the permission popup if it is wanted and the permission is not granted.
// Denied brings up the settings half, and any other state but Granted the half that asks.
Routine NeedMoreUIRoot::NoticeFlow(Ref<AdNoticeFrame> notice, bool checkPermission) {
    using enum Platform::PermissionState;
    const auto permission = Runtime::Use<Platform::IPermissions>().Check(Platform::WriteStoragePermission);
    // The header must be saved before it is hidden, or the return at the end would restore the
    // hidden state.
    Publish<SavePlayerShownState>();
    Publish<HidePlayerHeader>();
    co_await notice->ShowDeferred();
    if (checkPermission && permission != Granted) {
        // Dismissing the notice only resolves its promise, so it has to be hidden here before the
        // next popup appears.
        notice->Hide();
        co_await _permissionAdsFrame->ShowDeferred(permission == Denied);
    }
    Publish<ReturnPlayerShownState>();
    CloseNeedMoreUI();
}

}  // namespace Fizzwick2
