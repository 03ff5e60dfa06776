/*
 * Drives one level through a state machine fed by signals, from waiting through play and pause to
 * the results. GameSceneLoaded creates the PlayedLevel that the later steps share with the
 * scorekeeper. During play AdvanceTimer moves the clock and checks the limit; once it is reached
 * and nobody is ordering, EndDay collects the payments and calls End, while a mishap goes there
 * directly through LevelFailed. End stores the outcome and sends the event that leads to Finish,
 * which has LevelSettlement write the save before the results are shown. _isSettled keeps ending
 * and quitting from both writing it.
 */
#include "level/session/ModuleManager.h"

#include "engine/core/Time.h"
#include "framework/QuillManager.h"
#include "framework/input/InputSignals.h"
#include "gamedata/common/Lookup.h"
#include "guidance/TutorialSignals.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/patrons/PatronManager.h"
#include "level/session/LevelReports.h"
#include "level/session/LevelSettlement.h"
#include "level/session/ModuleDataController.h"
#include "level/session/Scorekeeper.h"
#include "screens/level/LevelScreenSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ModuleManager);

namespace {

constexpr std::string_view STATE_WAITNG = "state_waiting";
constexpr std::string_view STATE_DIALOGUE_OPENING = "state_dialogue_opening";
constexpr std::string_view STATE_PREGAME = "state_pregame";
constexpr std::string_view STATE_TUTORIAL_OPENING = "state_tutorial_opening";
constexpr std::string_view STATE_INGAME = "state_ingame";
constexpr std::string_view STATE_PAUSED = "state_paused";
constexpr std::string_view STATE_RESULTS = "state_results";
constexpr std::string_view STATE_DIALOGUE_CLOSING = "state_dialogue_closing";
constexpr std::string_view STATE_EXIT = "state_exit";

constexpr std::string_view SHOW_PREGAME = "show_pregame";
constexpr std::string_view SHOP_OPEN = "shop_open";
constexpr std::string_view PAUSE_ACTION = "pause_action";
constexpr std::string_view RESUME_ACTION = "resume_action";
constexpr std::string_view LEVEL_COMPLETED = "level_completed";
constexpr std::string_view SHOW_DIALOGUE = "show_dialogue";
constexpr std::string_view CLOSE_DIALOGUE = "close_dialogue";
constexpr std::string_view SHOW_TUTORIAL = "show_tutorial";
constexpr std::string_view TUTORIAL_DONE = "tutorial_done";

bool HasDialogue(DialogueTrigger trigger) {
    return LevelProgressionController::Get().HasDialogue(trigger);
}

void LogEntry(std::string_view state) {
    Log::Info("Module Manager state {} entered", state);
}

}  // namespace

void ModuleManager::Awake() {
    BuildStateMachine();
    ReceiveFlowSignals();
    ReceiveResultsSignals();
    _scorekeeper->Mishap.Add(this, &ModuleManager::LevelFailed);
}

void ModuleManager::Start() {
    QuillManager::RegisterSequenceWindow(this);
}

void ModuleManager::BuildStateMachine() {
    _fsm.AddState(STATE_WAITNG);
    _fsm.AddState(STATE_DIALOGUE_OPENING).OnEnter([] { Publish(DialogueStartSignal{DialogueTrigger::LevelStart}); });
    _fsm.AddState(STATE_PREGAME).OnEnter([] {
        LogEntry(STATE_PREGAME);
        Publish(PreGameStartSignal{.skipAnimation = OnBoardingController::Get().SkipLevelGoals()});
    });
    _fsm.AddState(STATE_TUTORIAL_OPENING).OnEnter([] {
        LogEntry(STATE_TUTORIAL_OPENING);
        Publish(IntroTutorialStartSignal{});
    });
    // The clock runs from this state's update, so it stands still in every other state.
    _fsm.AddState(STATE_INGAME).OnEnter(this, &ModuleManager::EnterPlay).OnUpdate(this, &ModuleManager::AdvanceTimer);
    _fsm.AddState(STATE_PAUSED).OnEnter([this] { SetPaused(true); }).OnExit([this] { SetPaused(false); });
    _fsm.AddState(STATE_RESULTS).OnEnter(this, &ModuleManager::Finish);
    _fsm.AddState(STATE_DIALOGUE_CLOSING).OnEnter([this] { StartRoutine(ShowClosingDialogue()); });
    _fsm.AddState(STATE_EXIT).OnEnter([] { Publish(EnterMapSignal{}); });

    // LEVEL_COMPLETED and PAUSE_ACTION lead somewhere from play alone, which is why an ending that
    // comes during a pause has to wait for EnterPlay.
    _fsm.AddTransitions({
        {STATE_WAITNG, SHOW_PREGAME, STATE_PREGAME},
        {STATE_WAITNG, SHOW_DIALOGUE, STATE_DIALOGUE_OPENING},
        {STATE_DIALOGUE_OPENING, CLOSE_DIALOGUE, STATE_PREGAME},
        {STATE_PREGAME, SHOP_OPEN, STATE_INGAME},
        {STATE_PREGAME, SHOW_TUTORIAL, STATE_TUTORIAL_OPENING},
        {STATE_TUTORIAL_OPENING, TUTORIAL_DONE, STATE_INGAME},
        {STATE_INGAME, LEVEL_COMPLETED, STATE_RESULTS},
        {STATE_INGAME, PAUSE_ACTION, STATE_PAUSED},
        {STATE_PAUSED, RESUME_ACTION, STATE_INGAME},
        {STATE_RESULTS, SHOW_DIALOGUE, STATE_DIALOGUE_CLOSING},
        {STATE_DIALOGUE_CLOSING, CLOSE_DIALOGUE, STATE_EXIT},
    });
    _fsm.Start(STATE_WAITNG);
}

void ModuleManager::ReceiveFlowSignals() {
    Receive<GameSceneLoaded>(&ModuleManager::SetUp);
    Receive<StartLevelSignal>(
        [this] { _fsm.SendEvent(HasDialogue(DialogueTrigger::LevelStart) ? SHOW_DIALOGUE : SHOW_PREGAME); });
    Receive<OnDialogueCompleted>([this] { _fsm.SendEvent(CLOSE_DIALOGUE); });
    Receive<PreGameDoneSignal>([this] {
        Publish(InitializeWorldTouch{});
        _fsm.SendEvent(TutorialTriggerController::Get().TryTriggerIntroTutorial() ? SHOW_TUTORIAL : SHOP_OPEN);
    });
    Receive<TutorialSequenceDone>([this] { _fsm.SendEvent(TUTORIAL_DONE); });
    Receive<TutorialPauseLevelTimer>([this](const TutorialPauseLevelTimer& hold) { _levelTimerActive = !hold.paused; });
    Receive<PauseGameAction>([this] { _fsm.SendEvent(PAUSE_ACTION); });
    Receive<ResumeGameAction>([this] { _fsm.SendEvent(RESUME_ACTION); });
    Receive<WillQuitGame>(&ModuleManager::Quit);
}

void ModuleManager::ReceiveResultsSignals() {
    Receive<RepeatLevelSignal>(&ModuleManager::RepeatLevel);
    Receive<ReturnHomeSignal>([this] { LeaveResults({}); });
    Receive<ReturnHomeUpgradeSignal>([this](const ReturnHomeUpgradeSignal& signal) {
        LeaveResults({.openLevelUpgrades = true,
                      .upgradesToShow = signal.upgradesToShow,
                      .venue = static_cast<std::uint16_t>(Level().venue),
                      .level = Level().Index()});
    });
}

// Comes before anything that calls Level(). The level is built first, because the limits, the
// scorekeeper, the report and LoadModuleSignal all draw on it.
void ModuleManager::SetUp() {
    const auto& progression = LevelProgressionController::Get();
    _level = std::make_shared<PlayedLevel>(progression.GetActiveVenue(), progression.GetActiveLevel());

    auto& limits = ModuleDataController::Get();
    limits.SetLimits(_level->conditions.limit, _level->rules.timeLimit, _level->rules.spawnLimit,
                     _level->Type() == LevelType::Classic);
    limits.PatronsLoaded().Subscribe(this, [this](int count) { _level->dayData->SetTotalPatronsEntered(count); });
    _scorekeeper->KeepScoreOf(_level);
    LevelReports::Started(*_level);

    Publish(LoadModuleSignal{_level->venue});
    TutorialTriggerController::Get().TryTriggerPregameActions();
}

const PlayedLevel& ModuleManager::Level() const {
    return Expect(_level.get(), "level");
}

int ModuleManager::CalculatePrice(int orderValue) const {
    return _scorekeeper->CalculatePrice(orderValue);
}

bool ModuleManager::TryCloseWindow() {
    _fsm.SendEvent(PAUSE_ACTION);
    return true;
}

void ModuleManager::EnterPlay() {
    Log::Info("SHOW INGAME");
    Publish(InGameStartSignal{});
    // This state is also entered on every resume. An ending stored during the pause had no
    // transition there, so its event is sent again now.
    if (_ending && !_isSettled) _fsm.SendEvent(LEVEL_COMPLETED);
}

void ModuleManager::AdvanceTimer() {
    // A held clock also skips the end check below, so a tutorial is not cut short by the time
    // limit.
    if (!_levelTimerActive || _collectingLastPayments || _isSettled) return;
    _level->timer += Time::Delta();
    ModuleDataController::Get().SetTimer(_level->timer);
    CheckForEndGame();
}

// Serves as both enter and exit of the paused state, so time scale, touches and music changed on
// the way in are restored on the way out.
void ModuleManager::SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    if (paused) {
        AudioManager::Get().PlaySFX(AudioId::Paused);
        Publish(DisableGenericTouches{});
        Publish(PauseGameSignal{});
    } else {
        Publish(EnableGenericTouches{});
        Publish(ResumeGameSignal{});
    }
    AudioManager::Get().PauseBGM(paused);
}

void ModuleManager::CheckForEndGame() {
    if (_collectingLastPayments || _ending || _isSettled) return;
    // The limit is asked first because asking may close the shop: at the time limit newcomers stop
    // at once, even while seated patrons still order. With the tests swapped, the shop would stay
    // open until nobody was ordering.
    if (!LimitIsReached() || _patronManager->CountOrderingPatrons() > 0) return;
    // Set before the routine starts; from here the clock stands still and no second EndDay can
    // begin.
    _collectingLastPayments = true;
    _endOfDay = StartRoutine(EndDay());
}

/// Also closes the shop, except when a timed level runs out of patrons before it runs out of time.
bool ModuleManager::LimitIsReached() {
    const auto& limits = ModuleDataController::Get();
    switch (limits.LimitType()) {
        // With 90 seconds allowed, the shop closes at 90. If every patron has entered by 70, the
        // day can end then, with the shop still open.
        case LevelLimitType::Time:
            if (_level->timer >= limits.TimeLimit()) CloseShop();
            return _shopIsClosed || limits.AllPatronsSpawned();
        case LevelLimitType::Patrons:
            if (limits.AllPatronsSpawned()) CloseShop();
            return _shopIsClosed;
        // There is no limit to reach, so only a fail condition or quitting ends it.
        case LevelLimitType::Endless: break;
    }
    return false;
}

void ModuleManager::CloseShop() {
    // Both the limit check and Finish come here; the exchange lets ShopIsClosingSignal out once.
    if (std::exchange(_shopIsClosed, true)) return;
    Log::Info("CLOSING SHOP");
    Publish(ShopIsClosingSignal{});
}

Routine ModuleManager::EndDay() {
    _patronManager->CollectAllPayments();
    // Play goes on during this wait, so a mishap can still end the level as failed.
    co_await Until([this] { return _patronManager->ActivePaymentCount() == 0; });
    Log::Info("Ending the Day");
    End({});
}

void ModuleManager::LevelFailed(LevelFailType failCondition, Vec2 failHighlightPosition) {
    if (Level().FailsOn(failCondition)) End({HighlightLevelFailed{failCondition, failHighlightPosition}});
}

void ModuleManager::End(Ending ending) {
    // The first ending wins: if a mishap has been stored, a later End({}) cannot replace it.
    if (_ending || _isSettled) return;
    _ending = ending;
    // A mishap may arrive while EndDay still waits for payments, and that wait is no longer
    // needed.
    _endOfDay.Stop();
    _fsm.SendEvent(LEVEL_COMPLETED);
}

void ModuleManager::Finish() {
    // Set before the save is written, so that Quit does nothing from here on and cannot record a
    // failure on top.
    _isSettled = true;
    // _ending is filled at this point, because LEVEL_COMPLETED is sent only after it has been set.
    const auto& failure = _ending->failure;
    if (failure) {
        Publish(*failure);
        _level->resultData->AddFailedCondition(failure->type);
    }
    // Endless play has no other way to end, so there a mishap is no loss.
    _didSucceed = failure ? _level->Type() == LevelType::Endless : _level->DidCompleteObjective();

    Log::Info("Show Results Screen");
    Publish(DisableGenericTouches{});
    LevelSettlement::WorkerSnapshots snapshots;
    // A mishap fails any level but an endless one, whatever its stars. Without a mishap, a normal
    // level or challenge needs at least one star, or it is lost with FailureReason::Goal.
    if (_didSucceed) {
        snapshots = LevelSettlement::ProcessLevelCompletion(*_level);
    } else {
        LevelSettlement::ProcessLevelFailure(*_level, failure ? FailureReason::FailCondition : FailureReason::Goal);
    }
    Publish(ResultsStartSignal{.didComplete = _didSucceed,
                               .conditions = _level->conditions,
                               .stats = _level->dayData,
                               .resultStats = _level->resultData,
                               .goalProgress = _level->GetGoalProgressUpdate(),
                               .levelType = _level->Type(),
                               .currentVenue = _level->venue,
                               .snapshotSequenceDict = std::move(snapshots)});

    // The rest is for mishaps, which can strike with the shop still open. An endless level gets
    // here too, but without the failure sound.
    if (!failure) return;
    if (!_didSucceed) AudioManager::Get().PlaySFX(AudioId::FailConditionTriggered);
    CloseShop();
}

// Quitting counts as a failure with reason Restart, unless the level has been settled already.
void ModuleManager::Quit() {
    if (std::exchange(_isSettled, true)) return;
    _endOfDay.Stop();
    LevelSettlement::ProcessLevelFailure(*_level, FailureReason::Restart);
}

void ModuleManager::LeaveResults(OnMapLoadChecks mapLoadData) {
    // The map then waits for the closing dialogue and is entered from STATE_EXIT.
    if (_didSucceed && HasDialogue(DialogueTrigger::LevelEnd)) return _fsm.SendEvent(SHOW_DIALOGUE);
    Publish(EnterMapSignal{mapLoadData});
}

void ModuleManager::RepeatLevel() {
    if (OnBoardingController::Get().SkipLevelDetails()) {
        Publish(EnterGameSignal{static_cast<std::uint16_t>(Level().venue), Level().Index()});
    } else {
        Publish(ShowLevelDetails{Level().venue, Level().Index(), LevelDetailsSource::Results});
    }
}

// The preloader covers the screen while the shop functions close and the dialogue starts. Finish
// disabled generic touches, so they are enabled again before the cover goes.
Routine ModuleManager::ShowClosingDialogue() {
    co_await EndFramePromise();
    Publish(WillShowPreloader{.preloadType = PreloaderType::Quick});
    co_await QuillManager::ShowPreloader();
    Publish(ClsoeShopFunctionsSignal{});
    Publish(DialogueStartSignal{DialogueTrigger::LevelEnd});
    Publish(EnableGenericTouches{});
    co_await QuillManager::HidePreloader();
}

}  // namespace Fizzwick2
