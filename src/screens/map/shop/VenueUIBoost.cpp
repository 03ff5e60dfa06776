/*
 * Offers a boost for a collector and applies it once it is paid for with gems or a watched ad.
 * ShowData fills in the production rates and both offers. The two accept handlers lead to Boost,
 * the gem one directly and the ad one through OnAdsFinishedPlaying. A boost, a skipped ad and a
 * failed ad all end in DidFinishBoost, which refreshes the item window and closes this one.
 */
#include "screens/map/shop/VenueUIBoost.h"

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/shop/ShopInfoUI.h"
#include "screens/market/MarketSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

using Constants::BoostType;
// Used both to read how many ads are left and to record one as shown, so the two must stay on the
// same location.
constexpr auto AdsLocation = Constants::RewardedAdsLocation::BoostCollector;

}  // namespace

REGISTER_COMPONENT(VenueUIBoost);

void VenueUIBoost::ShowData(ShopEntry collector) {
    _entry = collector;
    Show();
    TakeBackKey();

    constexpr auto Production = FurnishingAttributeType::ProductionRate;
    // Only a furnishing with at least one attribute may be passed in, since the pointer and the
    // first attribute are used unchecked. ShopInfoUI shows its boost button only where there is a
    // collector type.
    const FurnishingData& furnishing = *collector.Furnishing();
    const ShopAttributeReference& look = GameDataController::Get().ShopList().ReferenceForAttribute(Production);
    for (const auto& icon : _icons) icon->SetIconSprite(look.SpriteVariant(furnishing.attributes.front().thumbVariant));

    const int rate = VenueDataController::Get().GetFurnishingIntValueForKeys(collector.VenueID(), furnishing.itemKey,
                                                                             furnishing.itemType, Production);
    _currentProduction->SetText(Format(Translate("value.hourrate.long"), rate));
    // With a rate of 60 and a multiplier of 2, this label shows 120 beside the current 60.
    _boostedProduction->SetText(Format(Translate("value.hourrate.long"), rate * Constants::BOOST_MULTIPLIER));

    const auto& player = PlayerDataController::Get();
    // Only a count of exactly zero withdraws the ad offer; a negative count still shows it.
    _adsBoost->SetActive(player.OfferRewardedAds() && player.RewardedAdsForLocation(AdsLocation) != 0);
    _boostCost->SetPrice(furnishing.boostGemCost, player.Premium());
    _adButtonTitle->SetText(Format(Translate("action.boost.hour"), Constants::FREE_BOOST_DURATION_IN_HOURS));
    _gemButtonTitle->SetText(Format(Translate("action.boost.hour"), Constants::PREMIUM_BOOST_DURATION_IN_HOURS));
}

void VenueUIBoost::DidPressBack() {
    AnimatedHide();
    ReleaseBackKey();
}

void VenueUIBoost::DidAcceptWithAds() {
    AdsController::Get().ShowAd(this, AdsPlacementType::Boost);
}

// With too few gems the press does nothing and the window stays open.
void VenueUIBoost::DidAcceptWithGems() {
    if (PlayerDataController::Get().CanAffordPremium(_entry->Furnishing()->boostGemCost)) Boost(BoostType::Premium);
}

void VenueUIBoost::OnAdsFinishedPlaying() {
    // The ad is recorded before Boost, so the count has already changed when Boost saves.
    PlayerDataController::Get().DidShowAdForLocation(AdsLocation);
    Boost(BoostType::Free);
}

// A skipped ad grants no boost and is not counted as shown.
void VenueUIBoost::OnAdsSkippedPlaying() {
    DidFinishBoost();
    Publish<ShowFailedAdsSignal>();
}

void VenueUIBoost::OnAdsFailed() {
    DidFinishBoost();
    Publish(ShowNoAvailableAdsSignal{.checkPermission = true});
}

void VenueUIBoost::Boost(BoostType type) {
    const bool isFree = type == BoostType::Free;
    const int gems = isFree ? 0 : _entry->Furnishing()->boostGemCost;
    auto& player = PlayerDataController::Get();

    VenueDataController::Get().BoostCollectorType(_entry->VenueID(), _entry->Collector(), type);
    player.SpendPremium(gems);  // Even for none: it has the venue screen's cells look again.
    // A boost paid for with gems is saved with the online type, a free one with the local type.
    player.Save(isFree ? SaveDataType::AlwaysLocal : SaveDataType::AlwaysOnline);
    AudioManager::Get().PlaySFX(AudioId::Boost);
    AnalyticsController::Get().TriggerCollectorBoosted(_entry->VenueID(), _entry->Collector(), gems, isFree);
    DidFinishBoost();
}

void VenueUIBoost::DidFinishBoost() {
    // The refresh finds the new boost running and starts its countdown in the item window.
    _shopInfoUI->RefreshData();
    Hide();
}

}  // namespace Fizzwick2
