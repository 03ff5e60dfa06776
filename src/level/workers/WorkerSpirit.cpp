/*
 * Shows a worker's spirit asleep, flying or awake, driven by triggers that carry a worker's id.
 * Initialize must run first, as it sets the rig and the id and subscribes to the triggers.
 * Activations are counted, so overlapping ones keep the spirit awake together.
 */
#include "level/workers/WorkerSpirit.h"

#include "gamedata/workers/WorkerList.h"
#include "level/LevelSignals.h"
#include "level/LevelTriggers.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerSpirit);

namespace {

constexpr std::string_view SPIRIT_IDLE = "idle";
constexpr std::string_view SPIRIT_FLY = "fly";
constexpr std::string_view SPIRIT_FLY_TO_IDLE = "fly_to_idle";
constexpr std::string_view SPIRIT_SLEEP = "gray";

/// These workers help all the time, so no station ever wakes them.
bool IsAlwaysAwake(WorkerId id) {
    return id == WorkerId::mura || id == WorkerId::hoot || id == WorkerId::jric;
}

}  // namespace

void WorkerSpirit::Initialize(const WorkerData& workerData) {
    _spiritSkeleton->SetRig(workerData.spiritSkeleton.Get<Rig>());
    _spiritSkeleton->SetAnimation(SPIRIT_SLEEP, true);
    if (_placeVFX) _placeVFX->SetActive(false);
    ShowLingerVFX(true);

    // Initialize may run again for another worker. The handlers compare with the current
    // `_workerID`, so the first subscription serves the new worker too, and a second would count
    // each activation twice.
    const bool isListening = std::exchange(_workerID, workerData.WorkerID()).has_value();
    if (isListening) return;
    Receive<ActivateSpiritTrigger>([this](const ActivateSpiritTrigger& trigger) {
        if (trigger.workerID == _workerID) ActivateSpirit();
    });
    Receive<DeactivateSpiritTrigger>([this](const DeactivateSpiritTrigger& trigger) {
        if (trigger.workerID == _workerID) StartRoutine(DeactivateSpirit(trigger.timer));
    });
    Receive<PauseGameSignal>([this] { ShowLingerVFX(false); });
    Receive<ResumeGameSignal>([this] { ShowLingerVFX(true); });
}

void WorkerSpirit::ShowPlaceVFX() {
    if (_placeVFX) _placeVFX->SetActive(true);
}

void WorkerSpirit::ShowLingerVFX(bool show) {
    if (_lingerVFX) _lingerVFX->SetActive(show);
}

void WorkerSpirit::SetFlying() {
    _spiritSkeleton->SetAnimation(SPIRIT_FLY, true);
}

void WorkerSpirit::SettleAtSlot() {
    _spiritSkeleton->SetAnimation(SPIRIT_FLY_TO_IDLE, true);
    // Throws if Initialize has not set an id yet.
    _spiritSkeleton->AddAnimation(IsAlwaysAwake(_workerID.value()) ? SPIRIT_IDLE : SPIRIT_SLEEP, true);
}

void WorkerSpirit::ActivateSpirit() {
    AudioManager::Get().PlaySFX(AudioId::WorkerActivate);
    ++_activationCalls;
    _spiritSkeleton->SetAnimation(SPIRIT_IDLE, true);
}

// With two activations that end after 2 and 5 seconds, the count goes from 2 to 1 at the first and
// the spirit stays awake. It reaches 0 at the second and the spirit sleeps.
Routine WorkerSpirit::DeactivateSpirit(float timer) {
    co_await Seconds(timer);
    // Held at 0, because an end without a start would otherwise leave the count at -1, and the
    // next pair of calls would miss the 0 that brings sleep.
    _activationCalls = std::max(_activationCalls - 1, 0);
    if (_activationCalls == 0) _spiritSkeleton->SetAnimation(SPIRIT_SLEEP, true);
}

}  // namespace Fizzwick2
