/*
 * Plays queued tutorial sequences step by step through a state machine. A step is shown, then the
 * machine listens until ParseAction matches an action to the step's success or failure. Success
 * leads to the next step or to unloading, failure goes back by the step's own count, and after
 * unloading the queue gives the next sequence or the machine rests. A running sequence may suspend
 * saving and narrow the touches; cleanup restores both, and so does destruction in mid-sequence.
 */
#include "guidance/tutorial/TutorialOverlay.h"

#include "framework/input/InputSignals.h"
#include "guidance/TutorialSignals.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataSignals.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

namespace {

constexpr std::string_view EVENT_START_SEQUENCE = "EventStartSequence";
constexpr std::string_view EVENT_LOAD_SEQUENCE_COMPLETE = "EventLoadSequenceComplete";
constexpr std::string_view EVENT_BEGIN_LISTENING = "EventBeginListening";
constexpr std::string_view EVENT_ACTION_SUCCESS = "EventActionSuccess";
constexpr std::string_view EVENT_ACTION_FAILED = "EventActionFailed";
constexpr std::string_view EVENT_CONTINUE_SEQUENCE = "EventContinueSequence";
constexpr std::string_view EVENT_END_SEQUENCE = "EventEndSequence";
constexpr std::string_view EVENT_RETRY_SEQUENCE = "EventRetrySequence";
constexpr std::string_view EVENT_UNLOAD_SEQUENCE_COMPLETE = "EventUnloadSequenceComplete";
constexpr std::string_view EVENT_QUEUE_NEXT = "EventQueueNext";
constexpr std::string_view EVENT_QUEUE_END = "EventQueueEnd";

/// Keeps the tap that ended one step from dismissing the next unread.
constexpr double TapAnywhereDelay = 0.3;

// Replaces the whole gate and drops the categories of the one before. The list counts only for the
// two Except modes; for All and None it is ignored.
void OpenTouchGate(TouchComponentFocus focus, const std::vector<std::string>& touchItems) {
    TouchManager::ClearCategories();
    TouchManager::SetAllowOnlyListed(focus == TouchComponentFocus::NoneExcept);
    TouchManager::SetTouchEnabled(focus != TouchComponentFocus::None);
    if (focus != TouchComponentFocus::NoneExcept && focus != TouchComponentFocus::AllExcept) return;
    for (const std::string& item : touchItems) TouchManager::AddCategory(item);
}

}  // namespace

// The machine is built before the listeners are registered, because a trigger that arrives sends
// it an event.
void TutorialOverlay::Start() {
    TutorialTriggerController::Get().InitializeTutorialOverlay(this);
    BuildMachine();
    InitializeTutorialListeners();
    _mainDisplay->Hide();
    Receive<TouchBeganSignal>(&TutorialOverlay::OnTouchBegan);
    Receive<TouchComponentPressed>([this](const TouchComponentPressed& press) {
        ParseAction(SequenceAction::TapSpecific, press.touchComponentID);
    });
}

// The touch gate and the saving switch reach beyond this object, so a scene left in mid-sequence
// must not leave them shut.
void TutorialOverlay::OnDestroy() {
    OpenTouchGate(TouchComponentFocus::All, {});
    if (_savingSuspended) Publish(ToggleDataSavingSignal{true});
    TutorialTriggerController::Get().DeactivateTutorialOverlay();
}

void TutorialOverlay::BuildMachine() {
    Fsm& fsm = _tutorialFsm;
    fsm.AddState("Inactive")
        .OnEnter([this] {
            _tutorialRunning = false;
            _waitIndicator->Close();
        })
        .OnExit(this, &TutorialOverlay::TakeNextSequence);
    fsm.AddState("LoadSequence").OnEnter(this, &TutorialOverlay::LoadSequence);
    fsm.AddState("ShowStep").OnEnter(this, &TutorialOverlay::ShowStep);
    // The one state within a sequence that waits for the player: the others send their own next
    // event on entering.
    fsm.AddState("Listening").OnExit(this, &TutorialOverlay::StopListening);
    fsm.AddState("CompleteStep").OnEnter(this, &TutorialOverlay::CompleteStep);
    fsm.AddState("FailStep").OnEnter(this, &TutorialOverlay::FailStep);
    fsm.AddState("UnloadSequence").OnEnter(this, &TutorialOverlay::UnloadSequence);
    fsm.AddState("CheckQueue").OnEnter(this, &TutorialOverlay::CheckQueue);
    // A start event has a transition only out of Inactive, so a sequence triggered during another
    // just waits in the queue until CheckQueue.
    fsm.AddTransitions({
        {"Inactive", EVENT_START_SEQUENCE, "LoadSequence"},
        {"LoadSequence", EVENT_LOAD_SEQUENCE_COMPLETE, "ShowStep"},
        {"ShowStep", EVENT_BEGIN_LISTENING, "Listening"},
        {"Listening", EVENT_ACTION_SUCCESS, "CompleteStep"},
        {"Listening", EVENT_ACTION_FAILED, "FailStep"},
        {"CompleteStep", EVENT_CONTINUE_SEQUENCE, "ShowStep"},
        {"CompleteStep", EVENT_END_SEQUENCE, "UnloadSequence"},
        {"FailStep", EVENT_RETRY_SEQUENCE, "ShowStep"},
        {"UnloadSequence", EVENT_UNLOAD_SEQUENCE_COMPLETE, "CheckQueue"},
        {"CheckQueue", EVENT_QUEUE_NEXT, "LoadSequence"},
        {"CheckQueue", EVENT_QUEUE_END, "Inactive"},
    });
    fsm.Start("Inactive");
}

// Finds only sequences still in the listening list; one that has been played was erased from it,
// so its trigger just logs.
void TutorialOverlay::TutorialTriggered(const std::string& id) {
    const Asset<TutorialSequence> sequence = _listeningTutorials.ValueOr(id);
    if (!sequence) return Log::Info("Could not find tutorial {} in the active listening list", id);
    PlaySequence(sequence);
}

// The push must come before the event, since leaving Inactive reads the front of the queue.
void TutorialOverlay::PlaySequence(Asset<TutorialSequence> sequence) {
    _triggeredTutorials.push_back(std::move(sequence));
    _tutorialFsm.SendEvent(EVENT_START_SEQUENCE);
}

// Needs a queue that is not empty; both paths that lead here make sure of it.
void TutorialOverlay::TakeNextSequence() {
    _activeTutorialSequence = _triggeredTutorials.front();
    _triggeredTutorials.pop_front();
}

void TutorialOverlay::LoadSequence() {
    _currentSequenceIndex = 0;
    _tutorialRunning = true;
    TutorialTriggerController::Get().TutorialStarted(_activeTutorialSequence);
    _savingSuspended = _activeTutorialSequence->disableSaving;
    if (_savingSuspended) Publish(ToggleDataSavingSignal{false});
    _tutorialFsm.SendEvent(EVENT_LOAD_SEQUENCE_COMPLETE);
}

// A sequence needs at least one step, as the first is read before any count is checked.
void TutorialOverlay::ShowStep() {
    _stepShownAt = Time::Now();
    ActivateTutorialStep(_activeTutorialSequence->tutorialSteps.at(_currentSequenceIndex));
    _tutorialFsm.SendEvent(EVENT_BEGIN_LISTENING);
}

void TutorialOverlay::ActivateTutorialStep(const TutorialData& step) {
    _mainDisplay->SetData(step, _dynamicPosition);
    if (step.uiStep.fadeFocus != UIFocusTarget::None) Publish(TutorialMapSetFade{step.uiStep.fadeFocus});
    // Set for None as well, so that a step without a focus does not keep the last step's target
    // lit.
    TutorialTriggerController::Get().SetActiveUIFocusTarget(step.uiStep.fadeFocus);
}

void TutorialOverlay::StopListening() {
    SetInputLocked(false);
}

void TutorialOverlay::CompleteStep() {
    // The index moves before the test: with three steps, finishing index 1 gives 2 and continues,
    // finishing index 2 gives 3 and ends.
    const bool more = ++_currentSequenceIndex < std::ssize(_activeTutorialSequence->tutorialSteps);
    _tutorialFsm.SendEvent(more ? EVENT_CONTINUE_SEQUENCE : EVENT_END_SEQUENCE);
}

void TutorialOverlay::FailStep() {
    const int decrease = _activeTutorialSequence->tutorialSteps[_currentSequenceIndex].failStepDecrease;
    // Clamped at the first step: failing at index 1 with a decrease of 3 gives 0, not -2. A
    // decrease of 0 repeats the same step.
    _currentSequenceIndex = std::max(0, _currentSequenceIndex - decrease);
    _tutorialFsm.SendEvent(EVENT_RETRY_SEQUENCE);
}

void TutorialOverlay::UnloadSequence() {
    // Runs while the active sequence is still set, since cleanup reads it; CheckQueue lets go of
    // it later.
    PerformSequenceCleanup(*_activeTutorialSequence);
    _mainDisplay->Hide();
    _listeningTutorials.erase(_activeTutorialSequence->id);
    TutorialTriggerController::Get().TutorialFinished(_activeTutorialSequence);
    Publish<TutorialSequenceDone>();
    _tutorialFsm.SendEvent(EVENT_UNLOAD_SEQUENCE_COMPLETE);
}

void TutorialOverlay::PerformSequenceCleanup(const TutorialSequence&) {
    // Clearing the flag here keeps OnDestroy from switching saving on a second time. Saving is
    // switched on before the save is asked for.
    if (std::exchange(_savingSuspended, false)) {
        Publish(ToggleDataSavingSignal{true});
        PlayerDataController::Get().Save(SaveDataType::SoftData);
    }
    TutorialTriggerController::Get().SetActiveUIFocusTarget(UIFocusTarget::None);
    DelayedSetControlFocus(TouchComponentFocus::All, {}, 0);
}

// Goes straight to the next sequence without passing Inactive, so it takes the front itself, and
// the tutorial counts as running throughout.
void TutorialOverlay::CheckQueue() {
    _activeTutorialSequence = nullptr;
    if (_triggeredTutorials.empty()) return _tutorialFsm.SendEvent(EVENT_QUEUE_END);
    TakeNextSequence();
    _tutorialFsm.SendEvent(EVENT_QUEUE_NEXT);
}

// Null outside Listening, which is how actions that come while no step awaits them are dropped.
const TutorialData* TutorialOverlay::CurrentStep() const {
    return _tutorialFsm.IsIn("Listening") ? &_activeTutorialSequence->tutorialSteps[_currentSequenceIndex] : nullptr;
}

// Ignores conditions. Where success and failure name the same action, success wins.
void TutorialOverlay::ParseAction(SequenceAction action) {
    const TutorialData* step = CurrentStep();
    if (step && action == step->stepSuccess.stepAction) return _tutorialFsm.SendEvent(EVENT_ACTION_SUCCESS);
    if (step && action == step->stepFail.stepAction) _tutorialFsm.SendEvent(EVENT_ACTION_FAILED);
}

// The position is stored before the event, because the event can lead to the next step, whose
// display is given it. An action that the step does not await leaves the old position alone.
void TutorialOverlay::ParseAction(SequenceAction action, Vec2 position) {
    const TutorialData* step = CurrentStep();
    if (step && (action == step->stepSuccess.stepAction || action == step->stepFail.stepAction))
        _dynamicPosition = position;
    ParseAction(action);
}

void TutorialOverlay::ParseAction(SequenceAction action, std::string_view condition) {
    const TutorialData* step = CurrentStep();
    if (!step) return;
    // The bound names refer to the step's own members; nothing is copied.
    const auto& [success, fail] = std::tie(step->stepSuccess, step->stepFail);
    // An empty success condition accepts any value, while a failure must match exactly. If success
    // wants "A" and failure "B" for one action, "C" does neither and the step goes on listening.
    if (action == success.stepAction && (success.condition.empty() || condition == success.condition)) {
        _tutorialFsm.SendEvent(EVENT_ACTION_SUCCESS);
    } else if (action == fail.stepAction && condition == fail.condition) {
        _tutorialFsm.SendEvent(EVENT_ACTION_FAILED);
    }
}

void TutorialOverlay::OnTouchBegan() {
    // Locking alone shows nothing; the indicator appears at the first touch made during the lock.
    if (_listeningForInputLocked) _waitIndicator->Show();
    if (Time::Now() - _stepShownAt >= TapAnywhereDelay) ParseAction(SequenceAction::TapAnywhere);
}

void TutorialOverlay::SetInputLocked(bool locked) {
    _listeningForInputLocked = locked;
    if (!locked) _waitIndicator->Close();
}

void TutorialOverlay::DelayedSetControlFocus(TouchComponentFocus focus, std::vector<std::string> touchItems,
                                             float inputDelay) {
    // Restarting replaces a change still waiting out its delay, so an earlier step's focus cannot
    // land after a later one's.
    RestartRoutine(_focusRoutine, SetControlFocus(focus, std::move(touchItems), inputDelay));
}

// The items are taken by value, since the coroutine uses them after its caller has returned.
Routine TutorialOverlay::SetControlFocus(TouchComponentFocus focus, std::vector<std::string> touchItems,
                                         float inputDelay) {
    // Shuts out touches during the delay and empties the categories, so that those found
    // afterwards were added in the meantime.
    OpenTouchGate(TouchComponentFocus::None, {});
    co_await Seconds(inputDelay);
    // Whatever a command let through meanwhile stays let through.
    std::ranges::copy(TouchManager::Categories(), std::back_inserter(touchItems));
    OpenTouchGate(focus, touchItems);
}

}  // namespace Fizzwick2
