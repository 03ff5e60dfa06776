/*
 * Plays the map's tutorials: it takes the UI sequences from the trigger controller, keeps one to
 * start when the map has loaded, and lets a signal start those for a three star level. Each step
 * goes through the base class first, then narrows the touches and runs its UI actions, which
 * publish signals, switch scrolling or name the active venue step.
 */
#include "guidance/tutorial/MapTutorial.h"

#include "guidance/TutorialHooks.h"
#include "guidance/TutorialSignals.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/TutorialTriggerController.h"

namespace Fizzwick2 {

namespace {

constexpr float InputDelay = 0.2f;

// The type is stored before the signal goes out, so a receiver that asks the controller already
// finds it.
void ActivateVenueUIStep(VenueUITutorialType type) {
    TutorialTriggerController::Get().SetActiveVenueUIStep(type);
    Component::Publish(TutorialActivateVenueUIStep{type});
}

}  // namespace

REGISTER_COMPONENT(MapTutorial);

void MapTutorial::InitializeTutorialListeners() {
    for (const Asset<TutorialSequence>& sequence : TutorialTriggerController::Get().GetUITutorials()) {
        Listen(sequence);
        // The first sequence with this trigger wins; later ones are listened for but do not
        // replace it.
        if (sequence->trigger == SequenceTrigger::MapLoaded && !_activeMapLoadedTutorial)
            _activeMapLoadedTutorial = sequence;
        if (sequence->trigger == SequenceTrigger::ThreeStarLevelOpened) {
            // The id is captured by copy, because the signal can arrive after the loop's reference
            // has ended.
            Receive<TutorialMapThreeStarLevelOpened>([this, id = sequence->id] { TutorialTriggered(id); });
        }
    }
}

bool MapTutorial::TryTriggerMapLoadedTutorial() {
    if (!_activeMapLoadedTutorial) return false;
    // Lifts a lock that EnableMapPleaseWait may have set, so the wait indicator does not stay over
    // the first step.
    SetInputLocked(false);
    PlaySequence(_activeMapLoadedTutorial);
    return true;
}

void MapTutorial::ActivateTutorialStep(const TutorialData& step) {
    TutorialOverlay::ActivateTutorialStep(step);
    // Must come before the actions, since one of them may name the venue step for this very step.
    TutorialTriggerController::Get().SetActiveVenueUIStep(VenueUITutorialType::None);
    DelayedSetControlFocus(step.uiStep.touchFocus, step.uiStep.touchItems, InputDelay);
    std::ranges::for_each(step.uiStep.generalActions, ActivateUIAction);
}

void MapTutorial::PerformSequenceCleanup(const TutorialSequence& sequence) {
    TutorialOverlay::PerformSequenceCleanup(sequence);
    std::ranges::for_each(sequence.uiCleanupActions, ActivateUIAction);
    // Here the reset comes last, so that no venue step named by a cleanup action outlives the
    // sequence.
    TutorialTriggerController::Get().SetActiveVenueUIStep(VenueUITutorialType::None);
}

void MapTutorial::OnDestroy() {
    TutorialOverlay::OnDestroy();
    TutorialScroller::SetAllEnabled(true);  // The map may be left in the middle of a sequence.
}

void MapTutorial::ActivateUIAction(UISpecialAction action) {
    using enum UISpecialAction;
    switch (action) {
        // Lasts beyond the step: neither a step change nor the cleanup scrolls again unless the
        // sequence lists EnableScrollers.
        case DisableScrollers: return TutorialScroller::SetAllEnabled(false);
        case EnableScrollers: return TutorialScroller::SetAllEnabled(true);
        case ResetFade: return Publish<TutorialMapResetFade>();
        case ActivateSingleTabletopPurchase: return ActivateVenueUIStep(VenueUITutorialType::SingleTabletopPurchase);
        case ActivateClaimFirstQuest: return ActivateVenueUIStep(VenueUITutorialType::FirstQuestClaim);
        case ActivatePatronSelect: return ActivateVenueUIStep(VenueUITutorialType::SelectFirstPatron);
        case ActivateManaShrinePurchase: return ActivateVenueUIStep(VenueUITutorialType::ManaShrinePurchase);
        case CloseVenueUI: return Publish<TutorialCloseVenueUI>();
        case MakeShopItemFree: return Publish<TutorialMakeShopItemFree>();
        case MakePatronLevelUpFree: return Publish<TutorialMakePatronLevelUpFree>();
        case GiveBartTokens: return Publish<TutorialGiveBartTokens>();
        case MakeNextShindigFree: return Publish<TutorialMakeNextShindigFree>();
        case ClosePatronUI: return Publish<TutorialClosePatronUI>();
        case CallNotificationPrompt: return Publish<TutorialCallNotificationPrompt>();
    }
}

}  // namespace Fizzwick2
