/*
 * Runs the results screen from the end of a level to the player's next choice. Show stores the
 * results, fills the panel for a win or a loss, sets the buttons and starts the matching
 * background routine. The panels later call ContinueAnimation to bring in the rest. The button
 * handlers and the ad handler read the stored results, so none of them may run to effect before
 * Show has set them.
 */
#include "screens/level/results/ResultsFrame.h"

#include "commerce/analytics/AnalyticsController.h"
#include "framework/motion/Lerper.h"
#include "gamedata/venues/VenueData.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "persistence/PlayerDataController.h"
#include "persistence/statistics/GameStats.h"
#include "screens/level/Catalogue.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/level/results/ResultsCards.h"
#include "screens/level/results/ResultsPanels.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/ScrollingPatternBackground.h"

namespace Fizzwick2 {
namespace {

using Lerper::whiteClear;

constexpr float FlashSeconds = 0.5f;
constexpr float FailFadeSeconds = 0.75f;
constexpr Vec2 PatternDrift{0, 0.125f};

// All three conditions must hold: a nonzero ad count for this location, the player's data allowing
// rewarded ads, and onboarding permitting the offer.
bool CanOfferDoubling() {
    const auto& player = PlayerDataController::Get();
    return player.RewardedAdsForLocation(Constants::RewardedAdsLocation::DoubleEarnings) != 0 &&
           player.OfferRewardedAds() && OnBoardingController::Get().CanOfferDoubleCoins();
}

}  // namespace

REGISTER_COMPONENT(ResultsFrame);

void ResultsFrame::OnEnable() {
    BaseFrame::OnEnable();
    ReceiveWhileEnabled<OnAdFinish>([this](const OnAdFinish& ad) { DidFinishAd(ad.shouldReward); });
    ReceiveWhileEnabled<ClsoeShopFunctionsSignal>(&ResultsFrame::Hide);
}

void ResultsFrame::Show(const ResultsStartSignal& results, const VenueData& venue) {
    // Stored before anything else, because SetActiveAchieved, SetBottomBar and the later handlers
    // work from this member and not from the argument.
    _results = results;
    _upgradesToShow = FindUpgrade(results.currentVenue, Budget::Any);
    _title->SetTerm(venue.venueName);
    Show();
    SetActiveAchieved();
    SetBottomBar();
    AudioManager::Get().PlayResultsBGM(results.didComplete);
    StartRoutine(results.didComplete ? FlashingIn() : FadingIn());
    Publish(ResultsShownSignal{results.didComplete});
}

void ResultsFrame::SetActiveAchieved() {
    if (_results.didComplete) {
        _cardDescription->SetTerm("label.results");
        _successSubtitle->SetText(LevelText(_results.conditions, &LevelTypeStrings::successLevelKey));
        _successRoot->Owner()->SetActive(true);
        _successRoot->Initialize(_results);
        _cards->AddSuccessCards(*_results.stats, *_results.resultStats);
    } else {
        _cardDescription->SetTerm("term.goal.plural");
        _failSubtitle->SetText(LevelText(_results.conditions, &LevelTypeStrings::failLevelKey));
        _failRoot->SetActive(true);
        _cards->AddFailCards(_results);
    }
}

void ResultsFrame::SetBottomBar() {
    const bool won = _results.didComplete;
    const bool isMode = !HasStars(_results.levelType);
    // Before free control starts, home and menu stay hidden, and the player gets just one way on:
    // replay after a loss, next after a win. Afterwards a won level with stars offers replay and
    // next, a lost one home, menu and replay, and a won mode home, menu and next.
    const bool isFree = OnBoardingController::Get().FreeControlStarted();
    _nextLevelText->SetTerm(isMode ? "results.playagain" : "results.continue");
    _homeButton->SetActive(isFree && (isMode || !won));
    _menuButton->SetActive(isFree && (isMode || !won));
    _replayButton->SetActive(isFree ? !isMode : !won);
    _nextLevel->SetActive(won);
    _doubleCoins->SetActive(won && CanOfferDoubling());
}

Routine ResultsFrame::FlashingIn() {
    // The overlay reaches full white first, so the background can be switched on unseen beneath
    // it. The covering signal goes out at that moment, before the white clears again.
    co_await Lerper::LerpingColor(_whiteOverlay, whiteClear, Color::White(), FlashSeconds, Curve::EaseOutExp);
    _winBackground->SetActive(true);
    _scrollingBG->StartScroll(PatternDrift);
    Publish<ResultsCoveringAreaSignal>();
    co_await Lerper::LerpingColor(_whiteOverlay, Color::White(), whiteClear, FlashSeconds, Curve::EaseInExp);
}

Routine ResultsFrame::FadingIn() {
    _loseBGImage->Owner()->SetActive(true);
    co_await Lerper::LerpingColor(_loseBGImage, whiteClear, Color::White(), FailFadeSeconds);
    // Published only after the fade, since until then the level still shows through the image.
    Publish<ResultsCoveringAreaSignal>();
}

void ResultsFrame::ContinueAnimation() {
    Log::Info("Results continue");
    FrameAnimator()->SetTrigger("continue");
    // The upgrade hint appears only after a loss, and only if FindUpgrade found something in Show.
    if (!_results.didComplete && _upgradesToShow != UpgradesToShow::None) _burgerTooltip->ShowTooltip();
}

void ResultsFrame::DidPressRepeat() {
    TooltipBubble::HideLastTooltip();
    Publish<RepeatLevelSignal>();
}

void ResultsFrame::DidPressUpgrades() {
    // With no particular upgrade found, the button still leads somewhere: to the shop items.
    Publish(
        ReturnHomeUpgradeSignal{_upgradesToShow == UpgradesToShow::None ? UpgradesToShow::ShopItems : _upgradesToShow});
}

void ResultsFrame::DidPressNextLevel() {
    // Follows the label set in SetBottomBar: "results.continue" goes home, and "results.playagain"
    // repeats the level.
    HasStars(_results.levelType) ? DidPressHome() : DidPressRepeat();
}

void ResultsFrame::DidPressDoubleCoins() {
    TooltipBubble::HideLastTooltip();
    Publish(ShowDoubleCoinsFrame{_results.stats->TotalEarnings()});
}

void ResultsFrame::DidFinishAd(bool shouldReward) {
    // Must be read before the button is hidden, because its active state is the record that an
    // offer stands. Hiding it on any finished ad means that a second finish, or an ad watched
    // without an offer, pays nothing.
    const bool wasOffered = _doubleCoins->IsActiveSelf();
    _doubleCoins->SetActive(false);
    if (!shouldReward || !wasOffered) return;

    const int earnings = _results.stats->TotalEarnings();
    Log::Info("COINS DOUBLED: {}", earnings);
    // Adds the earnings once, not twice: with 120 earned, the player gets 120 here while the card
    // counts to 240. Saving comes after, so that the saved data includes them.
    PlayerDataController::Get().EarnCoins(earnings);
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    _cards->ShowDoubledCoins(2 * earnings);
    AudioManager::Get().PlaySFX(AudioId::BoostCoin);
    AnalyticsController::Get().TriggerEarningsDoubled(_results.currentVenue, earnings);
}

}  // namespace Fizzwick2
