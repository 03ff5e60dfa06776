/*
 * Runs the tutorials inside a level. InitializeTutorialListeners binds each sequence of the level
 * to the signal that triggers it, and DetectActions reports what the player and the level do
 * through ParseAction. When a step activates, its data sets touch focus, input lock and special
 * actions, most of which go out as signals to the level. Handlers share the last seat, position
 * and shelf slot with the steps that follow, so they store these before triggering or reporting.
 */
#include "guidance/tutorial/DavezizeTutorial.h"

#include "guidance/TutorialHooks.h"
#include "guidance/TutorialSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/LevelSignals.h"
#include "stations/StationSignals.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

namespace {

// One bit per colour, so a mix is an OR: Red | Yellow is 3 and Red | Blue is 5.
constexpr int Red = 1, Yellow = 2, Blue = 4;
constexpr int AnySeat = -1, Everyone = -1, EveryOrder = -1;
constexpr float InputDelay = 0.1f;
constexpr float SpawnGap = 0.5f;

}  // namespace

REGISTER_COMPONENT(DavezizeTutorial);

void DavezizeTutorial::InitializeTutorialListeners() {
    // The active venue and level count from 0, but tutorials are looked up from 1.
    const int venue = LevelProgressionController::Get().GetActiveVenue() + 1;
    const int level = LevelProgressionController::Get().GetActiveLevel() + 1;
    Log::Info("Loading Tutorials for venue {} level {}", venue, level);

    auto& tutorials = TutorialTriggerController::Get();
    for (const Asset<TutorialSequence>& sequence : tutorials.GetInGameTutorials(venue, level)) {
        Listen(sequence);
        BindTrigger(sequence);
        if (sequence->OverrideOrderList()) tutorials.InitializeOverrideOrderList(sequence->orderList);
        // Only gathered here. They run when TryTriggerPregameActions is called.
        if (sequence->triggerPregameActions)
            std::ranges::copy(sequence->pregameActions, std::back_inserter(_pregameSpecialActions));
    }
    DetectActions();
    _coinHandsParent->SetActive(false);
}

void DavezizeTutorial::BindTrigger(const Asset<TutorialSequence>& sequence) {
    // Captures the id by value, since the handlers run long after this function has returned.
    const auto trigger = [this, id = sequence->id] { TutorialTriggered(id); };
    const auto triggerAtSeat = [this, trigger](int seat) {
        // Position and seat are set before the trigger, because a step it starts may need them, as
        // the thief fade does.
        _dynamicPosition = _patronPositions.at(seat)->Position();
        _dynamicPatronIndex = seat;
        trigger();
    };
    using enum SequenceTrigger;
    switch (sequence->trigger) {
        case LevelStart:
            // The first level-start sequence wins. It waits for TryTriggerIntroTutorial instead of
            // a signal.
            if (!_activeIntroTutorial) _activeIntroTutorial = sequence;
            break;
        case SingleBottlesEmpty:
            Receive<BottleEmpty>([trigger](const BottleEmpty& empty) {
                if (empty.bottleType == BottleType::Single) trigger();
            });
            break;
        case LevelResolved_Win:
        case LevelResolved_Lost:
            // Win and loss share one signal. For a LevelResolved_Lost sequence won is false, so it
            // triggers when didComplete is false as well.
            Receive<ResultsShownSignal>(
                [trigger, won = sequence->trigger == LevelResolved_Win](const ResultsShownSignal& results) {
                    if (results.didComplete == won) trigger();
                });
            break;
        case LoitererSpawned:
            Receive<LoitererSpawnedSignal>(
                [triggerAtSeat](const auto& loiterer) { triggerAtSeat(loiterer.positionIndex); });
            break;
        case ThiefSpawned:
            Receive<TutorialThiefSpawnedSignal>(
                [triggerAtSeat](const auto& thief) { triggerAtSeat(thief.coinTableIndex); });
            break;
        case TableFullWithPayments: Receive<TableFullWithPaymentsSignal>(trigger); break;
        // Nothing is bound for these two, so such a sequence is not triggered from here.
        case MapLoaded:
        case ThreeStarLevelOpened: break;
    }
}

// Translates level signals into tutorial actions, each with the position, ID or name that a step
// can be matched on. The listeners are set up once and do not depend on the current step, except
// for the process signal.
void DavezizeTutorial::DetectActions() {
    using Action = SequenceAction;
    Receive<PatronSpawnedSignal>([this](const auto& patron) {
        ParseAction(Action::WaitForPatron, _patronPositions.at(patron.positionIndex)->Position());
    });
    Receive<ItemStartRefillSignal>([this](const auto& tub) { ParseRefill(Action::StartRefill, tub.fillValue); });
    Receive<ItemRefilledSignal>([this](const auto& tub) { ParseRefill(Action::RefillDone, tub.fillValue); });
    Receive<DragStarted>([this](const auto& drag) { ParseAction(Action::DragStarted, drag.dragComponentID); });
    Receive<DragDropped>([this](const auto& drop) { ParseAction(Action::DragDropped, drop.dropAreaID); });
    Receive<DragCancelled>([this](const auto& drag) { ParseAction(Action::DragCancelled, drag.dragComponentID); });
    Receive<TutorialWorkerSpiritAnimationDone>([this] { ParseAction(Action::WorkerSpiritAnimated); });
    Receive<ProcessStartedSignal>([this](const ProcessStartedSignal& process) {
        // One signal tells of both the start and the end, and must not count for two steps in a row.
        const TutorialData* step = CurrentStep();
        // A step waiting for ProcessDone gets the signal as the end. Any other step, or none at
        // all, gets it as the start.
        const bool awaitsEnd = step && step->stepSuccess.stepAction == Action::ProcessDone;
        ParseAction(awaitsEnd ? Action::ProcessDone : Action::ProcessStarted, EnumName(process.processType));
    });
    Receive<PotionMixed>([this](const PotionMixed& potion) {
        // Only an orange potion, value 3, on a shelf position that has a flask slot goes further.
        // std::ssize is signed, which keeps the comparison with the position signed.
        if (potion.orderValue != (Red | Yellow) || potion.shelfPosition >= std::ssize(_singleFlaskSlots)) return;
        // Remembered for EnableCachedSinglePotion, which a later step may ask for.
        _singleBottlePositionCache = potion.shelfPosition;
        _dynamicPosition = _singleFlaskSlots[potion.shelfPosition].place->Position();
        ParseAction(Action::OrangePotionMixed);
    });
}

// Names the tub by its single colour. A mixed value such as 3 equals none of the three and reports
// nothing.
void DavezizeTutorial::ParseRefill(SequenceAction action, int fillValue) {
    if (fillValue == Red) ParseAction(action, "refill_red");
    if (fillValue == Yellow) ParseAction(action, "refill_yellow");
    if (fillValue == Blue) ParseAction(action, "refill_blue");
}

// The result tells the caller whether there was an intro to play. InitializeTutorialListeners must
// have run before, as it chooses the sequence.
bool DavezizeTutorial::TryTriggerIntroTutorial() {
    if (_activeIntroTutorial) PlaySequence(_activeIntroTutorial);
    return _activeIntroTutorial != nullptr;
}

void DavezizeTutorial::TryTriggerPregameActions() {
    // The intro's own actions come first, then those gathered from sequences that asked for it.
    if (_activeIntroTutorial) ActivateInGameActions(_activeIntroTutorial->pregameActions);
    ActivateInGameActions(_pregameSpecialActions);
}

void DavezizeTutorial::ActivateTutorialStep(const TutorialData& step) {
    // Hidden before the step's actions run, because one of them may be ShowCoinTap, which shows
    // the hands again.
    _coinHandsParent->SetActive(false);
    TutorialOverlay::ActivateTutorialStep(step);
    if (step.showDynamicThiefFade) {
        // The seat stored by the last loiterer or thief trigger picks the names: seat 2 gives
        // "thief_2" and "coin_2".
        MainDisplay()->AddExtraFade(fmt::format("thief_{}", _dynamicPatronIndex));
        MainDisplay()->AddExtraFade(fmt::format("coin_{}", _dynamicPatronIndex));
    }

    const SequenceAction awaited = step.stepSuccess.stepAction;
    const DavezizeStepData& inLevel = step.davezizeStep;
    // A step that waits for a drop gets its focus with no delay, others after 0.1 s.
    DelayedSetControlFocus(inLevel.touchFocus, inLevel.touchItems,
                           awaited == SequenceAction::DragDropped ? 0 : InputDelay);
    ActivateInGameActions(inLevel.generalActions);
    // Locks input only while the step waits for a patron and gives no touch focus. Each other step
    // passes false, which lifts a lock left by the step before.
    SetInputLocked(awaited == SequenceAction::WaitForPatron && inLevel.touchFocus == TouchComponentFocus::None);
}

void DavezizeTutorial::PerformSequenceCleanup(const TutorialSequence& sequence) {
    TutorialOverlay::PerformSequenceCleanup(sequence);
    ActivateInGameActions(sequence.cleanupActions);
    // Comes after the cleanup actions, so the hands end up hidden even if one of those showed
    // them.
    _coinHandsParent->SetActive(false);
}

// Runs the actions in list order. Patron spawns are merely queued, so they can take effect after
// actions that stand later in the list.
void DavezizeTutorial::ActivateInGameActions(const std::vector<InGameSpecialAction>& actions) {
    for (const InGameSpecialAction action : actions) ActivateInGameAction(action);
}

// Maps each action to one signal or call. Every case returns directly, so none falls through into
// the next.
void DavezizeTutorial::ActivateInGameAction(InGameSpecialAction action) {
    using enum InGameSpecialAction;
    switch (action) {
        case SpawnNextPatron: return QueuePatronSpawnCommand(AnySeat);
        case SpawnNextPatron_0: return QueuePatronSpawnCommand(0);
        case SpawnNextPatron_1: return QueuePatronSpawnCommand(1);
        case SpawnNextPatron_2: return QueuePatronSpawnCommand(2);
        case SpawnNextPatron_3: return QueuePatronSpawnCommand(3);
        case SpawnAngryPatron_2: return Publish(TutorialSpawnAngryPatron{2});
        case SpawnLoiterer_2: return Publish(TutorialSpawnLoiterer{2});
        case ThiefTutorialPrep: return Publish<TutorialThiefPrep>();
        case StopAllThiefTimers: return Publish<TutorialStopAllThiefTimers>();

        case PauseAllPatronPatience: return Publish(TutorialPausePatronPatience{true, 1});
        case PausePatronPatienceAtLowestHappy: return Publish(TutorialPausePatronPatience{true, 0.71f});
        case PausePatronPatienceAtNotHappy: return Publish(TutorialPausePatronPatience{true, 0.7f});
        case ResumeAllPatronPatience: return Publish(TutorialPausePatronPatience{false, 1});
        case MakePatronAngry: return Publish(TutorialMultiplyPatronpatience{0.29f});
        case FillPatienceCompletely: return Publish(TutorialMultiplyPatronpatience{1});
        case HighlightPatronOrder: return Publish(TutorialSetPatronOrderHighlight{true, Everyone, EveryOrder});
        case HighlightPatronFirstOrder: return Publish(TutorialSetPatronOrderHighlight{true, Everyone, 0});
        case RemovePatronOrderHighlight: return Publish(TutorialSetPatronOrderHighlight{false, Everyone, EveryOrder});

        case PauseLevelTimer: return Publish(TutorialPauseLevelTimer{true});
        case ResumeLevelTimer: return Publish(TutorialPauseLevelTimer{false});
        case PauseComboTimer: return Publish(TutorialPauseComboTimer{true, 1});
        case PauseComboTimerAtHalf: return Publish(TutorialPauseComboTimer{true, 0.5f});
        case ResumeComboTimer: return Publish(TutorialPauseComboTimer{false, 1});
        case StopBurnTimer: return Publish<TutorialStopBurnTimer>();
        case PauseBurnTimer: return Publish(TutorialPauseBurnTimer{true});
        case ResumeBurnTimer: return Publish(TutorialPauseBurnTimer{false});
        case StopIndicatorTimers: return Publish(TutorialStopRefillTimers{true});
        case ResumeIndicatorTimers: return Publish(TutorialStopRefillTimers{false});

        case FillRedTub: return Publish(TutorialAutoFillTub{Red});
        case FillBlueTub: return Publish(TutorialAutoFillTub{Blue});
        case FillYellowTub: return Publish(TutorialAutoFillTub{Yellow});
        case ShowRedTubRefill: return Publish(TutorialShowTubRefillIndicator{Red});
        case ShowBlueTubRefill: return Publish(TutorialShowTubRefillIndicator{Blue});
        case ShowYellowTubRefill: return Publish(TutorialShowTubRefillIndicator{Yellow});
        case SetTubRefillToFast: return Publish(TutorialSetTubRefillMultiplier{0.3f});
        case SetTubRefillToNormal: return Publish(TutorialSetTubRefillMultiplier{1});

        case AddYellowPotion: return _addSinglePotion(Yellow);
        // Red | Blue is 5, the mixed value, where the yellow potion above passes a single bit.
        case AddPurplePotion: return _addSinglePotion(Red | Blue);
        case AddEmptySinglePotion: return _addEmptySinglePotion();
        case AddEmptyDoublePotion: return _addEmptyDoublePotion();
        case AddFish: return _addCookedFish();
        // The enumerator brought in by using enum hides the method of the same name, so this-> is
        // needed to call the method. ShowCoinTap below is the same.
        case InGameSpecialAction::EnableCachedSinglePotion: return this->EnableCachedSinglePotion();
        case Give10GiggleBerries: return Publish(TutorialGiveGiggleBerries{0});
        case DisableTrashCost: return Publish<TutorialDisableTrashCost>();

        case HidePauseButton: return Publish(TutorialSetPauseButtonVisibility{false});
        case ShowPauseButton: return Publish(TutorialSetPauseButtonVisibility{true});
        case InGameSpecialAction::ShowCoinTap: return this->ShowCoinTap();
    }
}

// Needs an orange potion to have been mixed first, since that sets the cached slot. With a
// negative index it logs and leaves the touch categories alone. Otherwise it adds the category of
// the flask in that slot.
void DavezizeTutorial::EnableCachedSinglePotion() {
    if (_singleBottlePositionCache < 0)
        return Log::Error("Attempted to enable single bottle, but cached index is at -1");
    TouchManager::AddCategory(_singleFlaskSlots[_singleBottlePositionCache].category);
}

void DavezizeTutorial::ShowCoinTap() {
    _coinHandsParent->SetActive(true);
    for (const Ref<TutorialHand>& hand : _coinHandsParent->GetComponentsInChildren<TutorialHand>()) {
        // Each hand is given its own present position, so it taps where it was laid out.
        hand->SetPosition(hand->Owner()->Position(), {});
        hand->SetGesture(TutorialHandGesture::Tap);
    }
}

// Requests share one routine, so several in a row do not spawn at once. Seats 0 and 1 queued
// together come out as seat 0 first and seat 1 half a second later.
void DavezizeTutorial::QueuePatronSpawnCommand(int positionIndex) {
    _spawnQueue.push_back(positionIndex);
    if (!_spawnRoutine) _spawnRoutine = StartRoutine(SpawnQueuedPatrons());
}

Routine DavezizeTutorial::SpawnQueuedPatrons() {
    // Checked again after each wait, so a seat queued in the meantime is served by the same
    // routine.
    while (!_spawnQueue.empty()) {
        const int seat = _spawnQueue.front();
        // Taken off before publishing, so a handler that queues another seat finds this one
        // already gone.
        _spawnQueue.pop_front();
        Publish(TutorialSpawnNextPatron{seat});
        // Waits after the last patron as well, which keeps the gap for a request that arrives just
        // behind it.
        co_await Seconds(SpawnGap);
    }
}

}  // namespace Fizzwick2
