/*
 * Counts a supply down and fills it again over time. Taking the last item makes the refill control
 * ask for a restock, which a press or the StockManager ability starts. The Restock routine then
 * drives dial, heaps and sounds, and sets the count only at its end. Results stop a running
 * restock, and the count then stays at zero.
 */
#include "stations/common/Stock.h"

#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelSignals.h"
#include "stations/common/StockRenderer.h"
#include "stations/common/Upgrades.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Stock);

using Common::AudioId;

void Stock::Check() const {
    Require(_restockSounds.size() == 3, "restockSounds needs a sound for each third of a restock");
}

void Stock::Awake() {
    _refillable->refillDelegate = this;
    // With no capacity yet, this draws an empty heap and hides the button until Open is called.
    SetCount(0);
    Receive<TutorialStopRefillTimers>([this](const TutorialStopRefillTimers& signal) {
        _refillable->StopGlowDelay();
        // The glow delay begins anew when the timers resume, but only if a refill is still wanted.
        if (!signal.paused && _refillable->WantsRefill()) _refillable->StartGlowDelay();
    });
    Receive<ResultsStartSignal>([this] {
        _refillRoutine.Stop();
        _refillable->Full();
    });
}

void Stock::Open(const Upgrade& container) {
    _maxStock = container.Int(ShopItemAttributeType::StockQuantity) +
                WorkerDataController::Get().GetAbilityValue(WorkerAbility::StockMastery);
    _restockTime = container.Float(ShopItemAttributeType::RestockTime);
    if (_lock) _lock->SetActive(false);
    SetCount(_maxStock);
}

void Stock::SetCount(int count) {
    _count = count;
    _renderer->SetFillLevel(FillLevelOf(_count, _maxStock));
    if (_button) _button->SetActive(_count > 0);
}

void Stock::Take() {
    if (_count == 0) return;
    SetCount(_count - 1);
    if (_count > 0) return;

    // Must come before DidPressRefill, which does nothing unless a refill is wanted. OnRefill
    // clears that want, so presses during a restock have no effect.
    _refillable->Empty();
    // Under this ability the glow, the empty sound and RanEmpty are all skipped.
    if (IsActive(WorkerAbility::StockManager)) return DidPressRefill();
    _refillable->StartGlowDelay();
    AudioManager::Get().PlaySFX(AudioId::StockEmpty);
    RanEmpty();
}

void Stock::DidPressRefill() {
    if (_refillable->WantsRefill()) _refillRoutine = StartRoutine(Restock());
}

Routine Stock::Restock() {
    _refillable->OnRefill();
    AudioManager::Get().PlaySFX(AudioId::RestockStart);
    // A restock time of zero skips the loop and fills the stock at once.
    for (float elapsed = 0; elapsed < _restockTime;) {
        const float before = elapsed / _restockTime;
        elapsed += Time::Delta();
        const float progress = elapsed / _restockTime;
        _refillable->ShowProgress(progress);
        _renderer->ShowRestock(progress);
        // Comparing both sides of the step plays the sound once: a frame from 0.30 to 0.36
        // triggers it, the next from 0.36 to 0.42 does not.
        if (before <= FirstThird && progress > FirstThird) AudioManager::Get().PlaySFX(_restockSounds[0]);
        if (before <= SecondThird && progress > SecondThird) AudioManager::Get().PlaySFX(_restockSounds[1]);
        co_await NextFrame();
    }
    AudioManager::Get().PlaySFX(_restockSounds[2]);
    AudioManager::Get().PlaySFX(AudioId::Done6);
    _refillable->Full();
    // Also redraws the heap, replacing the overlapping pictures of the restock with a single one.
    SetCount(_maxStock);
}

}  // namespace Fizzwick2
