/*
 * Offers the daily login gift and pays it out. CheckLoginBonus starts OfferGift, which resolves
 * the sender's deferred at once if there is no gift, and otherwise shows the window until the gift
 * is claimed or closed. While the window is up, Tick refreshes the countdown and the buttons. Both
 * the plain claim and the one doubled by an ad end in RewardBonus, which pays, records the claim,
 * saves and hides the window.
 */
#include "screens/player/daily/LoginBonusUIRoot.h"

#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "online/OnlineSignals.h"
#include "online/TimeCheatPreventionController.h"
#include "online/social/FacebookManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/collection/chests/ChestRewardData.h"
#include "screens/map/PopupSignals.h"
#include "screens/market/MarketSignals.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr auto AdLocation = Constants::RewardedAdsLocation::DoubleLoginGiftReward;

StatsDataController& Stats() {
    return StatsDataController::Get();
}

bool HasGift() {
    return FacebookManager::Instance()->IsLoggedIn() && Stats().CanClaimLoginReward();
}

const LoginBonusReward& TodaysReward() {
    return Stats().ActiveList().RewardForIndex(Stats().GetNextClaimableRewardIndex());
}

// Coins come before premium and premium before mana, so a gift of coins and gems gets the gold
// icon.
IconType IconOf(const ResourceValues& resources) {
    if (resources.Coins() > 0) return IconType::Currency_Gold;
    return resources.Premium() > 0 ? IconType::Currency_Premium : IconType::Currency_Mana;
}

}  // namespace

REGISTER_COMPONENT(LoginBonusItem);
REGISTER_COMPONENT(LoginBonusUIRoot);

// A gift with chests shows its first chest and no count, even if it holds resources as well.
void LoginBonusItem::SetRewardData(const LoginBonusReward& reward, int dayCount) {
    const auto& catalogue = GameDataController::Get();
    _image->SetIconSprite(reward.HasChests()
                              ? catalogue.IconSpriteForChestType(reward.chests.Chests().front().ChestType())
                              : catalogue.IconSpriteForIcon(IconOf(reward.resources)));
    _countText->Owner()->SetActive(!reward.HasChests());
    _countText->SetText(std::to_string(reward.resources.MaxValue()));
    _dayText->SetText(Format(Translate("login.day"), dayCount));
}

Routine LoginBonusUIRoot::InitializeRoutine() {
    Receive<DidLogInFacebook>(&LoginBonusUIRoot::UpdateLoginBonusInfo);
    Receive<CheckLoginBonus>([this](const CheckLoginBonus& check) { StartRoutine(OfferGift(check.deferred)); });
    Stats().CheckIfExpiredLoginReward();
    _gridScroller->SetDelegate(this);
    co_await NextFrame();
}

Routine LoginBonusUIRoot::OfferGift(Deferred done) {
    co_await NextFrame();
    if (!HasGift()) co_return done.Resolve();
    _deferred = done;
    // A screen that the player asked for just before the gift came goes first, and the gift waits until it has
    // closed. The gift itself covers the buttons that open such screens.
    while (_deferred.IsPending()) {
        co_await Until([this] { return IsUncovered(); });
        _loginRoot->Show();
        // Has to follow Show, because the update returns early while the frame is inactive.
        UpdateLoginBonusInfo();
        RestartRoutine(_baseRoutine, Tick());
        // Wakes when the gift is settled or when another screen comes on top. In the second case
        // the window hides without resolving, so the sender keeps waiting, and the loop shows the
        // gift again later.
        co_await Until([this] { return !_deferred.IsPending() || !IsOnTop(); });
        if (!_deferred.IsPending()) break;
        _baseRoutine.Stop();
        _loginRoot->Hide();
    }
}

void LoginBonusUIRoot::UpdateLoginBonusInfo() {
    if (!_loginRoot->Owner()->IsActiveSelf()) return;
    const auto& player = PlayerDataController::Get();
    const bool hasGift = HasGift();
    // Close and claim exclude each other: while there is a gift, the close button is hidden.
    _closeButton->SetActive(!hasGift);
    _claimButton->SetActive(hasGift);
    _doubleButton->SetActive(hasGift && player.OfferRewardedAds() && player.HasRewardedAds(AdLocation) &&
                             TodaysReward().canDouble);
    // Indices count from 0 and days from 1, so index 0 is shown as day 1.
    _toClaimItem->SetRewardData(TodaysReward(), Stats().GetNextClaimableRewardIndex() + 1);
    _gridScroller->ReloadData();
}

Routine LoginBonusUIRoot::Tick() {
    while (true) {
        const DateTime now = TimeCheatPreventionController::Get().GetAdjustedTime();
        // If the clock goes back there is nothing to claim after all, and the window needs its close button.
        if (now >= Stats().NextLoginRewardResetDate() || HasGift() != _claimButton->IsActiveSelf()) {
            Stats().CheckIfExpiredLoginReward();
            UpdateLoginBonusInfo();
        }
        // Held at zero, so a reset date already passed reads 00:00. With 5 hours and 7 minutes
        // left the text is 05:07.
        const TimeSpan left = std::max(Stats().NextDailyResetDate() - now, TimeSpan());
        _timerText->SetText(Format("{0:00}:{1:00}", left.Hours(), left.Minutes()));
        co_await Seconds(1);
    }
}

void LoginBonusUIRoot::HideLoginBonus() {
    _baseRoutine.Stop();
    _loginRoot->Hide();
    _deferred.Resolve();
}

void LoginBonusUIRoot::RewardBonus(int multiplier) {
    // Checked again here, since an ad may have played between the press and the payment.
    if (!Stats().CanClaimLoginReward()) return;
    auto& player = PlayerDataController::Get();
    const LoginBonusReward& reward = TodaysReward();
    // The multiplier applies to the resources alone: doubled, 100 coins become 200, while the
    // chests are given once.
    if (reward.HasResources()) {
        player.EarnResources(reward.resources * multiplier);
        Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = true});
    }
    if (reward.HasChests()) {
        std::vector<ChestRewardQueueItem> chests;
        for (const auto& chest : reward.chests.Chests())
            chests.emplace_back(chest.ChestType(), ChestRewardType::LoginRewardChest);
        // Whatever the map shows next waits for the chests.
        LoadScenePromise(SceneType::ChestOpenUI, ChestRewardData(std::move(chests), std::exchange(_deferred, {})));
    }
    // TodaysReward finds the gift through the next claimable index, so the claim is recorded after
    // the payment. The save comes last, to hold both.
    Stats().ClaimLoginReward();
    player.Save(SaveDataType::AlwaysLocal);
    HideLoginBonus();
}

// Nothing is paid yet. OnAdsFinishedPlaying pays double; a skipped or failed ad just brings a
// message, and the gift can still be claimed.
void LoginBonusUIRoot::DidPressDouble() {
    AdsController::Get().ShowAd(this, AdsPlacementType::DoubleLoginGiftReward);
}

void LoginBonusUIRoot::OnAdsFinishedPlaying() {
    PlayerDataController::Get().DidShowAdForLocation(AdLocation);
    RewardBonus(2);
}

void LoginBonusUIRoot::OnAdsSkippedPlaying() {
    Publish<ShowFailedAdsSignal>();
}

void LoginBonusUIRoot::OnAdsFailed() {
    Publish(ShowNoAvailableAdsSignal{.checkPermission = true});
}

int LoginBonusUIRoot::GetNumberOfCells(QuillGridScroller& /*scroller*/) {
    return Stats().ActiveList().GetRewardCount();
}

// Days before the next claimable index are stamped and that index is marked as today. With an
// index of 2, days 1 and 2 are stamped and day 3 is marked.
Ref<QuillScrollerItem> LoginBonusUIRoot::GetCellView(QuillGridScroller& scroller, int cellIndex) {
    const auto cell = scroller.TakeCell<LoginBonusItem>(_rewardPrefab);
    const int today = Stats().GetNextClaimableRewardIndex();
    cell->SetRewardData(Stats().ActiveList().RewardForIndex(cellIndex), cellIndex + 1);
    cell->SetClaimed(cellIndex < today);
    cell->SetToday(cellIndex == today);
    return cell;
}

}  // namespace Fizzwick2
