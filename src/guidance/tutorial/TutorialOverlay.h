#pragma once

#include <deque>

#include "engine/core/OrderedMap.h"
#include "framework/SignalComponent.h"
#include "framework/fsm/Fsm.h"
#include "guidance/tutorial/ITutorialOverlay.h"
#include "guidance/tutorial/display/TutorialDisplay.h"

namespace Fizzwick2 {

/// Plays a scene's tutorial sequences, one at a time and step by step. A subclass says which sequences those are and
/// what triggers them, detects actions beyond taps, and carries out the steps' commands.
class TutorialOverlay : public SignalComponent, public ITutorialOverlay {
public:
    bool TutorialRunning() const override { return _tutorialRunning; }
    /// Null unless a step is waiting for the player.
    const TutorialData* CurrentStep() const;
    Ref<TutorialDisplay> MainDisplay() const { return _mainDisplay; }

protected:
    void Start() override;
    void OnDestroy() override;

    /// Calls Listen for each sequence that may play here, and binds its trigger.
    virtual void InitializeTutorialListeners() = 0;
    virtual void ActivateTutorialStep(const TutorialData& step);
    virtual void PerformSequenceCleanup(const TutorialSequence& sequence);

    void Listen(const Asset<TutorialSequence>& sequence) { _listeningTutorials[sequence->id] = sequence; }
    void TutorialTriggered(const std::string& id);
    void PlaySequence(Asset<TutorialSequence> sequence);

    // The player did something. Each is ignored unless the current step waits for it or fails on it.
    void ParseAction(SequenceAction action);
    void ParseAction(SequenceAction action, Vec2 position);
    void ParseAction(SequenceAction action, std::string_view condition);

    /// Shuts the touch gate now, and opens it to `focus` after the delay. A later call cancels an earlier one.
    void DelayedSetControlFocus(TouchComponentFocus focus, std::vector<std::string> touchItems, float inputDelay);
    /// Whether a touch shows the wait indicator.
    void SetInputLocked(bool locked);

    Vec2 _dynamicPosition;  ///< In the world.

private:
    void BuildMachine();
    void LoadSequence();
    void ShowStep();
    void StopListening();
    void CompleteStep();
    void FailStep();
    void UnloadSequence();
    void CheckQueue();
    void TakeNextSequence();
    void OnTouchBegan();
    Routine SetControlFocus(TouchComponentFocus focus, std::vector<std::string> touchItems, float inputDelay);

    Ref<TutorialDisplay> _mainDisplay;
    Ref<TutorialWaitIndicator> _waitIndicator;

    Fsm _tutorialFsm{"TutorialFsm"};
    OrderedMap<std::string, Asset<TutorialSequence>> _listeningTutorials;
    std::deque<Asset<TutorialSequence>> _triggeredTutorials;
    Asset<TutorialSequence> _activeTutorialSequence;
    int _currentSequenceIndex = 0;
    double _stepShownAt = 0;
    RoutineHandle _focusRoutine;
    bool _tutorialRunning = false;
    bool _listeningForInputLocked = false;
    bool _savingSuspended = false;

    REFLECT(TutorialOverlay, SignalComponent, _mainDisplay, _waitIndicator);
};

}  // namespace Fizzwick2
