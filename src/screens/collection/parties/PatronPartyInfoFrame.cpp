/*
 * Presents one party and takes the payment for it. SetParty stores the reference that later steps
 * read, and DidPressBuy picks the way to pay from it. Resources are spent at once, while a video
 * answers later through the OnAds methods. Both ways end in RollCurrentPatronParty, which draws
 * the guests, saves and announces the result.
 */
#include "screens/collection/parties/PatronPartyInfoFrame.h"

#include "commerce/analytics/AnalyticsController.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "guidance/TutorialSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/market/MarketSignals.h"

namespace Fizzwick2 {
namespace {

constexpr auto PotluckAds = Constants::RewardedAdsLocation::PotluckParty;

}  // namespace

REGISTER_COMPONENT(PatronPartyInfoFrame);

void PatronPartyInfoFrame::Initialize() {
    SetFree(false);
    Receive<TutorialMakeNextShindigFree>([this] { SetFree(true); });
}

// Keeps the flag and its mark together, so that the player sees "free" exactly when _overridePrice
// is set.
void PatronPartyInfoFrame::SetFree(bool free) {
    _overridePrice = free;
    _freeIndicator->SetActive(free);
}

void PatronPartyInfoFrame::SetParty(PatronPartyType type) {
    const PatronPartyData& party = Expect(PatronDataController::Get().GetPartyData(type), "party");
    _partyReference = party.GetDisplayReference();
    _titleText->SetTerm(_partyReference.title);
    _descriptionText->SetTerm(_partyReference.description);
    _patronsCountText->SetText(std::to_string(party.patronDrawCount));
    // This is the most the party can bring, not an average: at most 20 for each of 5 guests shows
    // 100.
    _tokensCountText->SetText(std::to_string(party.perPatronCoinRange.most * party.patronDrawCount));
    _emblem->SetSprite(_partyReference.bannerEmblemAssetKey.GetSprite());
    _price.Show(_partyReference);
}

void PatronPartyInfoFrame::DidPressBuy() {
    _partyReference.partyCostType == PartyCostType::Resources ? PayWithResources() : PayWithVideo();
}

void PatronPartyInfoFrame::PayWithResources() {
    auto& player = PlayerDataController::Get();
    const ResourceValues cost = _partyReference.resourceCost;
    // A free party skips the checks as well as the spending, so it can be held with an empty
    // purse.
    if (!_overridePrice) {
        if (!player.CanAffordCoins(cost.Coins()))
            return Publish(LoadNeedMoreCoinsSignal{cost.Coins() - player.Coins()});
        // Coins have passed by now, so what is short is gems. A cost of 50 with 30 in hand asks
        // for 20.
        if (!player.CanAfford(cost)) return Publish(LoadNeedMoreGemsSignal{cost.Premium() - player.Premium()});
        player.Spend(cost);
    }
    RollCurrentPatronParty();
}

void PatronPartyInfoFrame::PayWithVideo() {
    const auto& player = PlayerDataController::Get();
    if (player.RewardedAdsForLocation(PotluckAds) > 0 && player.OfferRewardedAds()) {
        // Nothing is rolled here. The frame passes itself as the delegate and waits for one of the
        // three answers below.
        AdsController::Get().ShowAd(this, AdsPlacementType::PotluckParty);
    } else {
        Publish(ShowNoAvailableAdsSignal{.checkPermission = false});
    }
}

void PatronPartyInfoFrame::OnAdsFinishedPlaying() {
    // The answer comes later and is judged by the party shown at that moment, so one sold for
    // resources is not rolled for a video.
    if (_partyReference.partyCostType != PartyCostType::AdsWatched) return;
    // Recorded before the price is drawn and the signal sent, because this frame and the list
    // entry both read the number left again.
    PlayerDataController::Get().DidShowAdForLocation(PotluckAds);
    _price.Show(_partyReference);
    Publish<DidWatchPotluckAd>();
    RollCurrentPatronParty();
}

void PatronPartyInfoFrame::OnAdsSkippedPlaying() {
    Log::Info("PARTY: ADS SKIPPED PLAYING");
    Publish<ShowFailedAdsSignal>();
}

void PatronPartyInfoFrame::OnAdsFailed() {
    Log::Info("Potluck Party Failed");
    Publish(ShowNoAvailableAdsSignal{.checkPermission = true});
}

void PatronPartyInfoFrame::RollCurrentPatronParty() {
    auto& patrons = PatronDataController::Get();
    const PatronPartyType type = _partyReference.partyType;
    // The flag chooses the guests here, so SetFree(false) has to wait until after the roll. It
    // then makes the next party cost its price again.
    const auto results = _overridePrice ? patrons.RollFixedPartyTutorial() : patrons.RollParty(type);
    SetFree(false);
    // Follows the payment and the roll, and comes before the reveal is told of the guests.
    PlayerDataController::Get().Save(SaveDataType::AlwaysOnline);
    Publish(ShowPartyResult{type, results});
    Publish(OnHostPartyEvent{type});

    int tokensReceived = 0;
    for (const PatronDrawResult& result : results) tokensReceived += result.tokens;
    // A free party is reported with its list price too.
    const ResourceValues listPrice = _partyReference.resourceCost;
    AnalyticsController::Get().TriggerPartyStarted(type, listPrice.Coins(), listPrice.Premium(), tokensReceived);
}

void PatronPartyInfoFrame::DidPressInfo() {
    Publish<ShowMechanics>();
}

void PatronPartyInfoFrame::DidPressBack() {
    Publish<ShowPartyFrame>();
}

}  // namespace Fizzwick2
