/*
 * Runs one theft as a state machine. Initialize claims the pile and enters Idle, where a timed
 * wait competes with a tap and with the pile being collected. Whichever comes first picks the next
 * state, whose entry action plays the sound and animation. Snatching, being hit and giving up all
 * pass through LeaveWith, and its finished animation removes the thief. They share
 * _paymentToSteal: once it is null, there is nothing left to steal or to give back.
 */
#include "level/obstacles/Thief.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "framework/util/Vibration.h"
#include "gamedata/Constants.h"
#include "guidance/TutorialSignals.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/LevelTriggers.h"
#include "level/obstacles/ObstacleManager.h"
#include "level/patrons/Payment.h"
#include "stations/dragdrop/CounterLayerSorter.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Thief);

namespace {

constexpr float DEFAULT_WAITING_TIME = 5;
constexpr float GreetingSeconds = 0.6f;
constexpr float GrabSeconds = 0.8f;
constexpr float GetawaySeconds = 4;
constexpr float YelpSeconds = 0.15f;

constexpr std::string_view EventStartStealing = "EventStartStealing";
constexpr std::string_view EventStealSuccess = "EventStealSuccess";
constexpr std::string_view EventKickOut = "EventKickOut";
constexpr std::string_view EventDenyCoin = "EventDenyCoin";
constexpr std::string_view EventStopTimer = "EventStopTimer";
constexpr std::string_view EventDestroyThief = "EventDestroyThief";

}  // namespace

// The pile must not be null, as it is used at once. BuildStateMachine comes after the fields are
// set because it enters Idle, and Appear then reads the waiting time and the skeleton.
void Thief::Initialize(ObstacleManager& manager, const ObstacleAttributes& attributes, Ref<Payment> pile) {
    _obstacleManager = &manager;
    _attributes = attributes;
    // A waiting time of 0 counts as not given and becomes 5 seconds.
    if (_attributes.waitingTime == 0) _attributes.waitingTime = DEFAULT_WAITING_TIME;
    _paymentToSteal = pile;
    pile->WillGetStolen(this);

    const auto [front, back] = CounterLayerSorter::GetTableLayers(pile->TableIndex());
    _thiefSkeleton->SetSortingOrders(front, back);
    _button->buttonDelegate = this;
    BuildStateMachine();
    Receive<TutorialStopAllThiefTimers>([this] { _thiefFsm.SendEvent(EventStopTimer); });
}

void Thief::BuildStateMachine() {
    _thiefFsm.AddState("Idle").OnEnter(this, &Thief::Appear).OnExit([this] { _waiting.Stop(); });
    // The theft is settled on leaving Stealing, whichever way that happens. If the "get" animation
    // ends before the 0.8 seconds are up, EventDestroyThief skips StealSuccess, yet the theft
    // still counts.
    _thiefFsm.AddState("Stealing").OnEnter(this, &Thief::Snatch).OnExit(this, &Thief::SettleTheft);
    _thiefFsm.AddState("StealSuccess")
        .OnEnter([this] { StartRoutine(SendAfter(GetawaySeconds, EventDestroyThief)); })
        .OnExit([] { AudioManager::Get().PlayVoice(AudioId::ThiefLaugh); });
    // No timer runs here, so the thief stays until he is tapped or destroyed.
    _thiefFsm.AddState("TutorialWait");
    _thiefFsm.AddState("KickedOut").OnEnter(this, &Thief::TakeHit);
    _thiefFsm.AddState("TheftDenied").OnEnter(this, &Thief::GiveUp);
    _thiefFsm.AddState("Destroy").OnEnter([this] { Destroy(Owner()); });

    _thiefFsm.AddTransitions({
        {"Idle", EventStartStealing, "Stealing"},
        {"Idle", EventKickOut, "KickedOut"},
        {"Idle", EventDenyCoin, "TheftDenied"},
        {"Idle", EventStopTimer, "TutorialWait"},
        {"Stealing", EventStealSuccess, "StealSuccess"},
        {"Stealing", EventDenyCoin, "TheftDenied"},
        {"TutorialWait", EventKickOut, "KickedOut"},
    });
    _thiefFsm.AddGlobalTransition(EventDestroyThief, "Destroy");
    _thiefFsm.Start("Idle");
}

void Thief::KickThiefOut() {
    _thiefFsm.SendEvent(EventKickOut);
}

void Thief::FailedToSteal() {
    // Cleared before the event: leaving Stealing runs SettleTheft, which would otherwise count a
    // collected pile as stolen.
    _paymentToSteal = nullptr;
    _thiefFsm.SendEvent(EventDenyCoin);
}

void Thief::StopMoving() {
    _thiefSkeleton->SetAnimation("idle", true);
}

void Thief::Appear() {
    // With a waiting time of 5 the delay lies between 1 and 4 seconds. The inner max keeps the
    // range from turning upside down: with 1.5 it is 1 to 1.
    const float sneakDelay = Random::Range(1.0f, std::max(1.0f, _attributes.waitingTime - 1));
    AudioManager::Get().PlaySFX(AudioId::WarningIndicator);
    _thiefSkeleton->SetAnimation("appear");
    _thiefSkeleton->AddAnimation("idle", true);
    _thiefSkeleton->AddAnimation("sneak", false, sneakDelay);
    _thiefSkeleton->AddAnimation("idle", true, sneakDelay);
    _muttering = StartRoutine(Mutter(sneakDelay));
    _waiting = StartRoutine(WaitingToSteal());
}

Routine Thief::WaitingToSteal() {
    co_await Seconds(_attributes.waitingTime);
    // With 5 seconds of waiting and a lesson that ends at second 9, he strikes at about 9; a
    // lesson over by second 3 does not delay him.
    co_await Until([] { return !TutorialTriggerController::Get().HasActiveTutorialRunning(); });
    _thiefFsm.SendEvent(EventStartStealing);
}

Routine Thief::Mutter(float lingerDelay) {
    co_await Seconds(GreetingSeconds);
    AudioManager::Get().PlayVoice(AudioId::ThiefAppear);
    co_await Seconds(lingerDelay);
    AudioManager::Get().PlayVoice(AudioId::ThiefLinger);
}

void Thief::Snatch() {
    if (!_paymentToSteal) return _thiefFsm.SendEvent(EventDenyCoin);
    AudioManager::Get().PlayVoice(AudioId::ThiefSnatch);
    _paymentToSteal->DisableCollection();
    LeaveWith("get");
    StartRoutine(SendAfter(GrabSeconds, EventStealSuccess));
}

void Thief::SettleTheft() {
    // Null means that the pile was collected first, so nothing is published and no return is
    // arranged.
    if (!_paymentToSteal) return;
    std::exchange(_paymentToSteal, nullptr)->DidGetStolen();
    // Counted first, since the theft may end the level and the day is recorded then.
    Publish(ObstacleSuccessTrigger{Constants::OBSTACLE_THIEF});
    _obstacleManager->RefreshThief(_attributes.actionInterval, *this);
}

void Thief::TakeHit() {
    // He was hit before reaching for the coins, so the claim made in Initialize is released.
    if (_paymentToSteal) _paymentToSteal->WontGetStolen();
    Vibration::Vibrate(Vibration::VibrationLevel::Medium);
    Publish(ObstacleFoilTrigger{Constants::OBSTACLE_THIEF});
    Publish(GainXPAndPPTrigger{.xp = _attributes.xpGiven});
    AudioManager::Get().PlaySFX(AudioId::Hit);
    AudioManager::Get().PlayVoiceDelayed(AudioId::ThiefHit, YelpSeconds);
    LeaveWith("hit");
}

void Thief::GiveUp() {
    AudioManager::Get().PlayVoice(AudioId::ThiefDisappoint);
    LeaveWith("failed");
}

void Thief::LeaveWith(std::string_view animation) {
    _button->isActive = false;
    // Keeps the lingering line from being spoken over the departure.
    _muttering.Stop();
    _thiefSkeleton->SetAnimation(animation).Then(this, [this] { _thiefFsm.SendEvent(EventDestroyThief); });
}

Routine Thief::SendAfter(float seconds, std::string_view event) {
    co_await Seconds(seconds);
    _thiefFsm.SendEvent(event);
}

}  // namespace Fizzwick2
