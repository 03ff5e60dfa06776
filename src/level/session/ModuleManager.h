#pragma once

#include "framework/fsm/Fsm.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/SceneBehaviour.h"
#include "level/session/PlayedLevel.h"

namespace Fizzwick2 {

class PatronManager;
class Scorekeeper;

/// Runs one level: sets it up, leads it from the opening dialogue through play and pause to the results, and decides
/// when and how it ends. A level ends once; whatever would end it again does nothing.
class ModuleManager : public SceneBehaviour, public ISequenceWindow {
public:
    /// There from LoadModuleSignal on.
    const PlayedLevel& Level() const;
    int CalculatePrice(int orderValue) const;

    /// Nobody comes in any more, though those who are seated are still served.
    bool ShopIsClosed() const { return _shopIsClosed; }
    /// False while a tutorial holds the clock.
    bool LevelTimerActive() const { return _levelTimerActive; }

    /// Winds the day up if its limit is reached and nobody is waiting to be served.
    void CheckForEndGame();
    /// Ends the level if that is one of its fail conditions.
    void LevelFailed(LevelFailType failCondition, Vec2 failHighlightPosition);

    /// The back key pauses.
    bool TryCloseWindow() override;

protected:
    void Awake() override;
    void Start() override;

private:
    /// The day ran its course, unless a fail condition cut it short.
    struct Ending {
        std::optional<HighlightLevelFailed> failure;
    };

    void Update() override { _fsm.Update(); }

    void BuildStateMachine();
    void ReceiveFlowSignals();
    void ReceiveResultsSignals();
    void SetUp();

    void EnterPlay();
    void AdvanceTimer();
    void SetPaused(bool paused);

    bool LimitIsReached();
    void CloseShop();
    Routine EndDay();
    void End(Ending ending);
    void Finish();
    void Quit();

    void LeaveResults(OnMapLoadChecks mapLoadData);
    void RepeatLevel();
    Routine ShowClosingDialogue();

    Ref<PatronManager> _patronManager;
    Ref<Scorekeeper> _scorekeeper;

    Fsm _fsm{"ModuleManager"};
    std::shared_ptr<PlayedLevel> _level;
    bool _levelTimerActive = true;
    bool _shopIsClosed = false;
    bool _collectingLastPayments = false;
    RoutineHandle _endOfDay;
    /// The first that came. It takes effect only during play, so a pause holds it back.
    std::optional<Ending> _ending;
    /// Whether the level has been written to the save, by its ending or by quitting.
    bool _isSettled = false;
    bool _didSucceed = false;

    REFLECT(ModuleManager, SceneBehaviour, _patronManager, _scorekeeper);
};

}  // namespace Fizzwick2
