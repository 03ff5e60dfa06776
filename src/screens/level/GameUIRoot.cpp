/*
 * Turns the level's signals into changes of panel. StartPreGame looks up the active venue and
 * level and keeps them in _venueData and _conditions, which the pause, recipe and results handlers
 * read later, so it has to run before them. ShowingGoals presents the briefing and ends with
 * PreGameDoneSignal. ResultsStartSignal starts ShowingResults, which first plays out the broken
 * rule if one was stored. The ad callbacks report how the double-coins video ended.
 */
#include "screens/level/GameUIRoot.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "framework/motion/Lerper.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "persistence/PlayerDataController.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/level/briefing/PauseFrame.h"
#include "screens/level/briefing/PreGameFrame.h"
#include "screens/level/hud/FailHighlightAnimations.h"
#include "screens/level/hud/InGameFrame.h"
#include "screens/level/hud/WorkerVisualsHandler.h"
#include "screens/level/recipes/RecipeUISceneData.h"
#include "screens/level/results/DoubleCoinsFrame.h"
#include "screens/level/results/ResultsFrame.h"
#include "screens/map/OpenLevelDetails.h"
#include "screens/market/MarketSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/CoinAnimationHandler.h"
#include "ui/frames/BaseModal.h"

namespace Fizzwick2 {
namespace {

// Without workers the goals stay for up to 3.75 seconds. With workers they stay for 2, then up to
// 2 more, and the level waits another 0.5: about 4.5 seconds in all, or 2.5 if the player touches
// early.
constexpr float GoalsSeconds = 3.75f;
constexpr float GoalsSecondsBeforeWorkers = 2;
constexpr float GoalsSecondsAfterWorkers = 2;
constexpr float WorkersLingerSeconds = 0.5f;
constexpr float ResultsDelay = 1;
constexpr Vec2 FailHighlightOffset{0, 0.75f};

bool ScreenWasTouched() {
    // Counts only touches that began in this frame, so a finger already resting on the screen
    // skips nothing.
    return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

Routine UntilTouchedOr(float seconds) {
    // The touch is checked before each wait, so one that begins in the current frame ends this
    // without waiting at all.
    for (float elapsed = 0; elapsed <= seconds && !ScreenWasTouched(); elapsed += Time::Delta()) co_await NextFrame();
}

}  // namespace

REGISTER_COMPONENT(GameUIRoot);

void GameUIRoot::Initialize() {
    ReceiveLevelSignals();
    ReceivePanelSignals();
}

void GameUIRoot::ReceiveLevelSignals() {
    Receive<PreGameStartSignal>(&GameUIRoot::StartPreGame);
    Receive<IntroTutorialStartSignal>(&GameUIRoot::ShowHud);
    Receive<InGameStartSignal>(&GameUIRoot::ShowHud);
    Receive<PauseGameSignal>(&GameUIRoot::ShowPause);
    Receive<ResumeGameSignal>(&GameUIRoot::ShowHud);
    Receive<ShopIsClosingSignal>([this] { _ingameUI->CloseShop(); });
    Receive<OnPaymentTapped>([this](const OnPaymentTapped& payment) { _coinAnimation->FlyCoins(payment); });
    // Only stored here. ShowingResults decides by it whether to play the fail highlight.
    Receive<HighlightLevelFailed>([this](const HighlightLevelFailed& fail) { _failDetails = fail; });
    Receive<ResultsStartSignal>([this](const ResultsStartSignal& results) { StartRoutine(ShowingResults(results)); });
    Receive<TutorialSetPauseButtonVisibility>([this](const TutorialSetPauseButtonVisibility& signal) {
        _ingameUI->SetPauseButtonVisibility(signal.visible);
    });
}

void GameUIRoot::ReceivePanelSignals() {
    // Shows the pause frame alone, unlike ShowPause, which also brings up the blackout and hides
    // the HUD.
    Receive<ShowPauseMenu>([this] { _pauseUI->Show(*_venueData, _conditions); });
    Receive<ShowRecipesSignal>(&GameUIRoot::ShowRecipes);
    Receive<ShowOptionsSignal>([this] {
        _pauseUI->AnimatedHide();
        _optionsUI->Show();
    });
    Receive<ShowBaseModalSignal>([this](const ShowBaseModalSignal& modal) {
        _modalUI->ShowModal(modal.title, modal.message, modal.confirm, modal.cancel, modal.confirmCallback);
    });
    Receive<ShowLevelDetails>([this](const ShowLevelDetails& level) {
        StartRoutine(OpenLevelDetails({level.venueID, level.leveIndex, level.source}));
    });
    Receive<ShowDoubleCoinsFrame>([this](const ShowDoubleCoinsFrame& offer) { _doubleCoinUI->Show(offer.coins); });
    Receive<ShowDoubleCoinsAd>([this] {
        _doubleCoinUI->Hide();
        // Passing this as the delegate brings the outcome back to the OnAds methods below.
        AdsController::Get().ShowAd(this, AdsPlacementType::DoubleEarnings);
    });
}

void GameUIRoot::StartPreGame(const PreGameStartSignal& signal) {
    const auto& progression = LevelProgressionController::Get();
    const auto& venues = VenueDataController::Get();
    const int venue = progression.GetActiveVenue();
    _venueData = venues.VenueDataForIndex(venue);
    _conditions = venues.GetLevelConditionsForLevel(venue, progression.GetActiveLevel());

    // The combo limit comes from the player's furnishing in this venue, not from the level's
    // conditions.
    const int comboLimit = venues.GetFurnishingIntValueForKeys(venue, "roof", FurnishingType::VenueUpgrades,
                                                               FurnishingAttributeType::MaxCombo);
    _ingameUI->Initialize(venue, _conditions, comboLimit);
    _coinAnimation->SetRootToUse(_conditions.goalType);

    // Without the animation the level is told at once that the pre-game is over, and no goals are
    // shown.
    if (signal.skipAnimation) return Publish<PreGameDoneSignal>();
    StartRoutine(ShowingGoals());
}

Routine GameUIRoot::ShowingGoals() {
    // Fetched once and kept, so that the three checks below agree even though time passes between
    // them.
    const std::vector<std::string> workers = WorkerDataController::Get().GetActiveWorkers();
    _pregameUI->Show(*_venueData, _conditions);
    if (!workers.empty()) {
        // This wait cannot be cut short by a touch; only the one after the workers appear can.
        co_await Seconds(GoalsSecondsBeforeWorkers);
        _workerVisuals->InitializeWorkers(workers);
    }
    co_await UntilTouchedOr(workers.empty() ? GoalsSeconds : GoalsSecondsAfterWorkers);
    _pregameUI->Hide();
    if (!workers.empty()) {
        co_await Seconds(WorkersLingerSeconds);
        // Started and not awaited, so the level begins while the workers are still leaving.
        StartRoutine(_workerVisuals->HidingWorkers());
    }
    Publish<PreGameDoneSignal>();
}

// Serves the intro tutorial, the start of play and the resume after a pause, so it also clears the
// blackout that ShowPause put up.
void GameUIRoot::ShowHud() {
    _blackoutFrame->AnimatedHide();
    _ingameUI->Show();
}

void GameUIRoot::ShowPause() {
    _blackoutFrame->Show();
    _pauseUI->Show(*_venueData, _conditions);
    _ingameUI->Hide();
}

void GameUIRoot::ShowRecipes() {
    _pauseUI->AnimatedHide();
    // The furthest completed level goes along with the venue's recipes as the recipe scene's data.
    const int furthest = VenueDataController::Get().FurthestLevelCompleted(_venueData->VenueID());
    LoadScenePromise(SceneType::RecipeListUI, RecipeUISceneData(_venueData->recipes, furthest));
}

// Takes the signal by value, because the routine outlives the handler that received the reference.
Routine GameUIRoot::ShowingResults(ResultsStartSignal results) {
    // After this frame _failDetails is read, so a HighlightLevelFailed sent just after the results
    // signal in the same frame still counts.
    co_await NextFrame();
    if (_failDetails) {
        co_await HighlightingFail(*_failDetails);
    } else {
        co_await Seconds(ResultsDelay);
        co_await _workerVisuals->HidingSpirits(results.goalProgress.starCount);
    }
    // The HUD stays up until now because the fail highlight takes its icon from it.
    _ingameUI->Hide();
    _resultsUI->Show(results, *_venueData);
}

/// The broken rule's icon leaves the HUD and flies to where it happened.
Routine GameUIRoot::HighlightingFail(HighlightLevelFailed fail) {
    // Only an unfulfilled patron gets an extra effect at the spot, with a second to be seen before
    // the screen fades.
    if (fail.type == LevelFailType::UnfulfilledPatron) {
        Instantiate(_angryPatronVFX, Owner())->SetPosition(fail.position);
        co_await Seconds(1);
    }
    co_await _failAnimations->FadingIn();

    const Ref<FailIconImage> icon = _ingameUI->GetFailIconImage(fail.type);
    const Ref<GameObject> flier = icon->Owner();
    // The sprite and type are copied from the HUD icon, so ShowAnimation at the end shows the same
    // rule that flew.
    _failAnimations->SetAnimationVisuals(icon->GetSprite(), icon->FailType());
    _failAnimations->Raise(flier);
    icon->Highlight();
    co_await Seconds(1.125f);

    Log::Info("Playing Fail Highlight => {}", EnumName(fail.type));
    // Lands slightly above the spot: a failure at (2, 1) ends the flight at (2, 1.75).
    co_await Lerper::LerpingBezierCurve(flier, flier->Position(), fail.position + FailHighlightOffset, 1,
                                        Curve::SmootherStep);
    icon->PlayAnimation();
    co_await Seconds(1.25f);

    // A failed level hides the spirits with zero stars, where a finished one passes the stars
    // earned.
    co_await _workerVisuals->HidingSpirits(0);
    AudioManager::Get().PlaySFX(AudioId::FailConditionShown);
    _failAnimations->ShowAnimation();
    co_await Seconds(2);
}

void GameUIRoot::OnAdsFinishedPlaying() {
    Log::Info("ADS DONE PLAYING");
    // Only a video watched to the end is recorded as shown; skipped and failed ones are not.
    PlayerDataController::Get().DidShowAdForLocation(Constants::RewardedAdsLocation::DoubleEarnings);
    Publish(OnAdFinish{.shouldReward = true});
}

void GameUIRoot::OnAdsSkippedPlaying() {
    Log::Info("ADS SKIPPED");
    // Skipping and failing both end the offer without a reward. They differ in the message that
    // follows.
    Publish(OnAdFinish{.shouldReward = false});
    Publish<ShowFailedAdsSignal>();
}

void GameUIRoot::OnAdsFailed() {
    Log::Info("ADS FAILED");
    Publish(OnAdFinish{.shouldReward = false});
    Publish(ShowNoAvailableAdsSignal{.checkPermission = true});
}

}  // namespace Fizzwick2
