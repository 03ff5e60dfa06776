/*
 * Runs the popups for a shortage of coins, gems or mana and for a video that gave no reward. Show
 * stores the amounts, and a later press works from those stored amounts. The coin popup makes its
 * trade itself, whereas the mana popup only publishes the choice for its screen to carry out. The
 * notices hand back a promise instead, settled when they are dismissed or disabled.
 */
#include "screens/market/NeedMoreFrames.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "persistence/PlayerDataController.h"
#include "platform/Permissions.h"
#include "screens/market/MarketSignals.h"
#include "screens/market/Price.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(NeedMoreCoinsFrame);
REGISTER_COMPONENT(NeedMoreGemsFrame);
REGISTER_COMPONENT(NeedMoreManaFrame);
REGISTER_COMPONENT(AdNoticeFrame);
REGISTER_COMPONENT(PermissionAdsFrame);

void NeedMoreFrame::DidPressBack() {
    Publish<CloseNeedMoreSignal>();
}

void NeedMoreCoinsFrame::Show(int coins) {
    _coinsNeeded = coins;
    _coinCount->SetText(std::to_string(coins));
    ShowGemPrice(*_gemCount, Constants::GemCostForCoin(coins));
    Show();
}

void NeedMoreCoinsFrame::DidPressGet() {
    // Keeps a press that arrives while the popup is not open from buying again.
    if (!IsOpen()) return;
    auto& player = PlayerDataController::Get();
    const int gemCost = Constants::GemCostForCoin(_coinsNeeded);
    // Too few gems leads to the gem tab, before any coins have been granted.
    if (!player.CanAffordPremium(gemCost)) return Publish(ShowMarketSignal{MarketTabs::Gems});
    player.EarnCoins(_coinsNeeded);
    player.SpendPremium(gemCost);
    player.Save(SaveDataType::AlwaysLocal);
    Publish(ForceAnimateResources{.overridePos = true, .pos = Owner()->Position(), .includeXP = false});
    DidPressBack();
}

void NeedMoreGemsFrame::DidPressGet() {
    Publish(ShowMarketSignal{MarketTabs::Gems});
}

void NeedMoreManaFrame::Show(int manaRequired) {
    const auto& player = PlayerDataController::Get();
    // The gem refill tops mana up to capacity: 30 of 100 gives 70. Mana already above capacity
    // gives 0, not a negative amount.
    _manaFromGems = std::max(player.GetMaxManaCapacity() - player.Mana(), 0);
    // A video never promises more than fits. If it were worth 20, a gap of 70 would give 20 and a
    // gap of 5 would give 5.
    _manaFromAd = std::min(Constants::MANA_REFILL_AMOUNT_PER_AD, _manaFromGems);
    const int gemCost = Constants::GemCostForMana(_manaFromGems);

    _missingText->SetText(Format(Translate("needmore.mana.missing"), manaRequired - player.Mana()));
    _freeManaCount->SetText(Format("(+{0})", _manaFromAd));
    _paidManaCount->SetText(Format("(+{0})", _manaFromGems));
    ShowGemPrice(*_paidGemsCost, gemCost);
    _freeButton->SetInteractable(player.OfferRewardedAds() &&
                                 player.HasRewardedAds(Constants::RewardedAdsLocation::RefillMana));
    _paidButton->SetInteractable(player.CanAffordPremium(gemCost));
    Show();
}

void NeedMoreManaFrame::DidPressFreeRefill() {
    if (IsOpen()) Publish(DidPressManaWatchAd{_manaFromAd});
}

void NeedMoreManaFrame::DidPressGemRefill() {
    const int gemCost = Constants::GemCostForMana(_manaFromGems);
    // Gems are tested again at the press, because the receiver spends them without a test of its
    // own.
    if (IsOpen() && PlayerDataController::Get().CanAffordPremium(gemCost))
        Publish(DidPressManaPremium{_manaFromGems, gemCost});
}

Promise AdNoticeFrame::ShowDeferred() {
    // Each showing needs a new deferred, since dismissing an earlier one has resolved the old.
    _deferred = {};
    Show();
    return _deferred;
}

void AdNoticeFrame::OnDisable() {
    NeedMoreFrame::OnDisable();
    // Covers a notice that is hidden without a press, so that whoever awaits the promise is not
    // left waiting.
    _deferred.Resolve();
}

Promise PermissionAdsFrame::ShowDeferred(bool showSettings) {
    _askRoot->SetActive(!showSettings);
    _settingsRoot->SetActive(showSettings);
    return AdNoticeFrame::ShowDeferred();
}

void PermissionAdsFrame::DidPressOk() {
    // The notice is dismissed right after the request, and the player's answer is not used here.
    if (IsOpen()) Runtime::Use<Platform::IPermissions>().Request(Platform::WriteStoragePermission);
    DidPressBack();
}

void PermissionAdsFrame::DidPressSettings() {
    if (IsOpen()) Runtime::Use<Platform::IPermissions>().OpenSettings();
    DidPressBack();
}

}  // namespace Fizzwick2
