/*
 * Passes calls from levels, screens and overlays on to the tutorial service or to the overlay
 * registered there. It holds no state here: the overlay, the order list override and the active
 * focus and venue step are fields of the service. An overlay registers with
 * InitializeTutorialOverlay, and DeactivateTutorialOverlay clears what belonged to its scene.
 */
#include "guidance/tutorial/TutorialTriggerController.h"

#include "guidance/tutorial/TutorialService.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

// False both without an overlay and with one that is idle.
bool TutorialTriggerController::HasActiveTutorialRunning() const {
    const auto& overlay = Service().activeTutorialOverlay;
    return overlay && overlay->TutorialRunning();
}

void TutorialTriggerController::TryTriggerPregameActions() {
    if (const auto& overlay = Service().activeTutorialOverlay) overlay->TryTriggerPregameActions();
}

bool TutorialTriggerController::TryTriggerIntroTutorial() {
    const auto& overlay = Service().activeTutorialOverlay;
    return overlay && overlay->TryTriggerIntroTutorial();
}

// Null means that the level keeps its own orders; UseOverrideOrderList tests for just that.
Asset<OrderList> TutorialTriggerController::ActiveOrderListOverride() const {
    return Service().activeOrderListOverride;
}

bool TutorialTriggerController::TryTriggerMapLoadedTutorial() {
    const auto& overlay = Service().activeTutorialOverlay;
    return overlay && overlay->TryTriggerMapLoadedTutorial();
}

bool TutorialTriggerController::HasActiveMapTutorial() const {
    const auto& overlay = Service().activeTutorialOverlay;
    return overlay && overlay->HasActiveMapTutorial();
}

void TutorialTriggerController::EnableMapPleaseWait(bool enabled) {
    const auto& overlay = Service().activeTutorialOverlay;
    // Without an overlay the touch gate must stay as it is, since nothing here would open it
    // again.
    if (!overlay) return;
    overlay->EnableMapPleaseWait(enabled);
    // For `enabled` true, touch goes off, only listed categories count and the list is emptied;
    // for false, touch comes back and the list no longer restricts it.
    TouchManager::SetTouchEnabled(!enabled);
    TouchManager::SetAllowOnlyListed(enabled);
    TouchManager::ClearCategories();
}

UIFocusTarget TutorialTriggerController::ActiveUIFocusTarget() const {
    return Service().activeUIFocusTarget;
}

void TutorialTriggerController::SetActiveUIFocusTarget(UIFocusTarget target) {
    Service().activeUIFocusTarget = target;
}

VenueUITutorialType TutorialTriggerController::ActiveVenueUIStep() const {
    return Service().activeVenueUIStep;
}

void TutorialTriggerController::SetActiveVenueUIStep(VenueUITutorialType step) {
    Service().activeVenueUIStep = step;
}

std::vector<Asset<TutorialSequence>> TutorialTriggerController::GetInGameTutorials(int venue, int level) const {
    constexpr int Davezize = 1;
    // Venue 1 at level 4 asks for the lessons of level 4, which include the general ones. Another
    // venue gets the general ones alone, and its level is ignored.
    return venue == Davezize ? Service().GetDavezizeTutorials(level) : Service().GetGeneralInGameTutorials();
}

std::vector<Asset<TutorialSequence>> TutorialTriggerController::GetUITutorials() const {
    return Service().GetUITutorials();
}

void TutorialTriggerController::InitializeTutorialOverlay(Ref<ITutorialOverlay> overlay) {
    // There is one slot, so a later overlay replaces the earlier one.
    Service().activeTutorialOverlay = std::move(overlay);
}

void TutorialTriggerController::DeactivateTutorialOverlay() {
    // Has to come first, because the lines below reach through the service.
    if (!HasService()) return;  // The game is shutting down.
    Service().activeUIFocusTarget = UIFocusTarget::None;
    Service().activeVenueUIStep = VenueUITutorialType::None;
    Service().activeTutorialOverlay = nullptr;
    Service().activeOrderListOverride = nullptr;
    // Lessons still waiting for the level's results are dropped uncompleted, so they remain on
    // offer.
    Service().ForgetQueuedCompletions();
}

void TutorialTriggerController::InitializeOverrideOrderList(Asset<OrderList> orderList) {
    Service().activeOrderListOverride = std::move(orderList);
}

void TutorialTriggerController::TutorialStarted(const Asset<TutorialSequence>& sequence) {
    Service().TutorialStarted(*sequence);
}

void TutorialTriggerController::TutorialFinished(const Asset<TutorialSequence>& sequence) {
    // Hands over the asset and not just a reference to the sequence, because the service may queue
    // it until the results.
    Service().TutorialFinished(sequence);
}

}  // namespace Fizzwick2
