/*
 * Runs one grill place from raw fish to burnt. ReceiveFish fills the place, then StartRoast lights
 * the fire and starts BreatheFire, which counts down first to cooked and then to burnt and
 * publishes timer signals under the dragon's table index. The routine, taps and stop calls share
 * _isRoasting, which PutOutFire clears. StartRoast needs a fish already in place.
 */
#include "stations/davezize/Dragon.h"

#include "engine/core/Random.h"
#include "framework/pools/ObjectRecycler.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelSignals.h"
#include "level/LevelTriggers.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Dragon);

using Common::AudioId;

namespace {

/// The roar begins this far into the breath that the dragon draws before its fire.
constexpr float RoarLead = 0.65f;

}  // namespace

void Dragon::Awake() {
    GetComponent<GenericButton>()->buttonDelegate = this;
    // Stops the clock but not the fire: _isRoasting stays true and the fish keeps its status until
    // the roast is ended.
    Receive<TutorialStopBurnTimer>([this] { _roastRoutine.Stop(); });
    Receive<TutorialPauseBurnTimer>(
        [this](const TutorialPauseBurnTimer& signal) { _burnTimerActive = !signal.paused; });
    Receive<ResultsStartSignal>(&Dragon::PutOutFire);
}

void Dragon::Wake(int tableIndex, DragonData data) {
    _tableIndex = tableIndex;
    _dragonData = data;
    _isAwake = true;
    _whileAsleep->SetActive(false);
    _dragonSpine->SetAnimation("idle", true);
    _dragonSpine->Advance(Random::Range(0.2f, 3.f));  // Out of step with the others.
}

Ref<Fish> Dragon::ReceiveFish() {
    _fishToCook = ObjectRecycler::Spawn<Fish>(RecyclableID::Fish);
    _fishToCook->Owner()->SetParent(_fishPosition->Owner());
    _fishToCook->Owner()->SetPlacement({.depth = -1});
    _fishToCook->Initialize(*this);
    _fishPosition->proxy = _fishToCook->GetComponent<Draggable>();
    return _fishToCook;
}

// Makes IsFree true again. It has to drop the pointer because the fish goes back to the pool and
// may next serve another dragon.
void Dragon::FreeFishSlot() {
    _fishToCook = nullptr;
    _fishPosition->proxy = nullptr;
}

void Dragon::StartRoast() {
    _isRoasting = true;
    _dragonAnimator->SetBool("Roasting", true);
    Perform("idle_to_cooking", "cooking");
    _fireParticle->Play();
    // With a start delay of 2 seconds the roar plays at 1.3 and the cooking sound at 2.
    AudioManager::Get().PlaySFXDelayed(AudioId::FireStart, RoarLead * _fireParticle->StartDelay());
    AudioManager::Get().PlayLongSFXDelayed(AudioId::CookStart, _fireParticle->StartDelay());
    Publish(ActivateSpiritTrigger{WorkerId::lizz});
    _roastRoutine = StartRoutine(BreatheFire());
}

Routine Dragon::BreatheFire() {
    Publish(ProcessStartedSignal{ProcessType::CookFish});
    Publish(TimerCookState{_tableIndex, BurnState::Undercooked});
    co_await CountDown(_dragonData.preparationTime);

    _fishToCook->SetCookStatus(CookStatus::Cooked);
    AudioManager::Get().PlaySFX(AudioId::CookDone);
    AudioManager::Get().PlaySFX(AudioId::Done5);
    Publish(FishCookedTrigger{_dragonData.preparationTime});
    if (!_isRoasting) co_return;  // That fish ended the level.
    // EndRoast clears _isRoasting, so on this branch the check further down returns before the
    // second countdown and the fish cannot burn.
    if (IsActive(WorkerAbility::DragonControl)) {
        EndRoast();
    } else {
        _fishToCook->SetBurning(true);
        _dragonAnimator->SetBool("Alarm", true);
        Perform("cooking_to_cooking_burning", "cooking_burning");
        Publish(TimerCookState{_tableIndex, BurnState::Done});
    }
    Publish(ProcessStartedSignal{ProcessType::CookFish});
    if (!_isRoasting) co_return;
    co_await CountDown(_dragonData.overcookTime);

    _fishToCook->SetCookStatus(CookStatus::Burnt);
    AudioManager::Get().PlaySFX(AudioId::CookBurnt);
    Publish(FishBurntTrigger{_fishToCook->Owner()->Position()});
    EndRoast();
}

// While paused, elapsed stands still and the same progress is published again. The last value can
// pass 1: 2 seconds in frames of 0.3 end at 2.1, which is 1.05. Zero seconds skips the loop and
// its division.
Routine Dragon::CountDown(float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        if (_burnTimerActive) elapsed += Time::Delta();
        co_await NextFrame();
        Publish(TimerCookProgress{_tableIndex, elapsed / seconds});
    }
}

void Dragon::EndRoast() {
    if (!_isRoasting) return;
    PutOutFire();
    AudioManager::Get().PlaySFX(AudioId::FireStop);
    Publish(DeactivateSpiritTrigger{WorkerId::lizz, SpiritLingerSeconds});
}

// The exchange lets only the first call through. The results signal also reaches dragons that have
// no fire and perhaps no fish, and the lines below need one. EndRoast adds the sound and the
// spirit signal.
void Dragon::PutOutFire() {
    if (!std::exchange(_isRoasting, false)) return;
    _roastRoutine.Stop();
    _fireParticle->Stop();
    _fishToCook->SetBurning(false);
    _dragonAnimator->SetBool("Alarm", false);
    _dragonAnimator->SetBool("Roasting", false);
    Perform("cooking_to_idle", "idle");
    Publish(TimerCookState{_tableIndex, BurnState::Burnt});
}

void Dragon::DidPressButton(GenericButton& /*button*/) {
    if (!_isRoasting) return Perform("cooking_to_idle", _isAwake ? "idle" : "sleep");
    // A tap cannot stop the fire under a raw fish.
    if (_fishToCook->GetCookStatus() != CookStatus::Raw) EndRoast();
}

void Dragon::Perform(std::string_view change, std::string_view loop) {
    _dragonSpine->SetAnimation(change);
    _dragonSpine->AddAnimation(loop, true);
}

}  // namespace Fizzwick2
