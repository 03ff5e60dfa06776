/*
 * Keeps one tub's stock of whole portions and draws it as the height of the liquid, a gauge and
 * particles. Consume takes a portion away and has CheckIfEmpty ask for a refill once none is left;
 * DidPressRefill then starts RefillTub, which animates the rise and ends in Fill, where the stock
 * jumps to full. LoadModule has to run before that, because capacity and refill time come from the
 * shop items it reads. _shownPortions follows _portions with a delay, so the surface can glide
 * between whole numbers.
 */
#include "stations/davezize/Tub.h"

#include "framework/motion/Lerper.h"
#include "gamedata/Constants.h"
#include "guidance/TutorialSignals.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "level/LevelSignals.h"
#include "level/LevelTriggers.h"
#include "stations/StationSignals.h"
#include "stations/davezize/Davezize.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TransferCup);
REGISTER_COMPONENT(Pump);
REGISTER_COMPONENT(Tub);

using Common::AudioId;

namespace {

constexpr float ScoopSeconds = 0.2f;
/// The level after this one brings the yellow essence.
constexpr int LastLevelWithoutYellow = 1;

bool AwaitsIntroduction(int fillValue) {
    return fillValue == Constants::YELLOW && OnBoardingController::Get().LockYellowTub();
}

}  // namespace

void Pump::PlayPump(float refillDuration) {
    StartRoutine(Pumping(refillDuration));
}

void Pump::Stop() {
    StopAllRoutines();
    _animator->SetBool("Pumping", false);
}

// Leaves the "Pumping" flag set when the loop runs out, so the handle keeps moving until Stop
// clears it.
Routine Pump::Pumping(float duration) {
    using namespace Constants;
    _animator->SetBool("Pumping", true);
    // Starts one delay in and ends before the duration. With a delay of 0.25 and a duration of 1,
    // sounds play at 0.25, 0.5 and 0.75, each nearer to the end pitch, and none at 1.
    for (float time = FILL_SFX_LOOP_DELAY; time < duration; time += FILL_SFX_LOOP_DELAY) {
        co_await Seconds(FILL_SFX_LOOP_DELAY);
        AudioManager::Get().PlaySFX(AudioId::TubFill, Lerp(FILL_SFX_START_PITCH, FILL_SFX_END_PITCH, time / duration));
    }
}

void Tub::Awake() {
    Dispenser::Awake();
    _refillable->refillDelegate = this;
    Receive<LoadModuleSignal>(&Tub::LoadModule);
    Receive<PreGameDoneSignal>(&Tub::CheckIfEmpty);
    Receive<InGameStartSignal>(&Tub::CheckIfEmpty);
    Receive<ResultsStartSignal>([this] {
        Stop();
        for (const auto& particles : _liquidParticles) particles->Stop();
    });
    ListenToTutorial();
}

void Tub::ListenToTutorial() {
    Receive<TutorialAutoFillTub>([this](const TutorialAutoFillTub& signal) {
        if (signal.fillValue == _fillValue) Fill();
    });
    Receive<TutorialShowTubRefillIndicator>([this](const TutorialShowTubRefillIndicator& signal) {
        if (signal.fillValue == _fillValue && _portions == 0 && !IsRefilling()) _refillable->Empty();
    });
    Receive<TutorialStopRefillTimers>([this](const TutorialStopRefillTimers& signal) {
        const bool asks = !signal.paused && _refillable->WantsRefill();
        _refillable->SetRefillableIndicatorVisibility(asks);
        asks ? _refillable->StartGlowDelay() : _refillable->StopGlowDelay();
    });
    Receive<TutorialSetTubRefillMultiplier>(
        [this](const TutorialSetTubRefillMultiplier& signal) { _refillTimeMultiplier = signal.multiplier; });
}

Upgrade Tub::ShopItem(std::string_view part) const {
    return DavezizeItem(fmt::format("{}_{}", _color, part));
}

void Tub::LoadModule() {
    _tubLevel = ShopItem("tub").Level();
    _maxStock = ShopItem("tub").Int(ShopItemAttributeType::Portions);
    _restockTime =
        Hastened(ShopItem("pump").Float(ShopItemAttributeType::PreparationTime), WorkerAbility::EssenceMastery);
    // After _maxStock is set, since the gauge divides by it.
    UpdateFillGraphic(0);

    // Only the yellow tub can be shut, and only while onboarding locks it and level 1 has not been
    // completed.
    const bool isShut = AwaitsIntroduction(_fillValue) && !HasCompletedLevel(DavezizeID, LastLevelWithoutYellow);
    _lid->SetActive(isShut);
    if (!isShut) _refillable->Empty();
    _refillable->SetRefillableIndicatorVisibility(false);
}

void Tub::CheckIfEmpty() {
    // A lid counts as a reason to stay quiet: a shut tub has no portions either, but must not ask
    // for a refill.
    if (_portions > 0 || IsRefilling() || _lid->IsActiveSelf()) return;
    _refillable->Empty();
    // A yellow tub still locked by onboarding is marked empty, but neither glows nor refills by
    // itself.
    if (AwaitsIntroduction(_fillValue)) return;
    _refillable->StartGlowDelay();
    if (!IsActive(WorkerAbility::EssenceDispenser)) return;
    DidPressRefill();
    Publish(ActivateSpiritTrigger{WorkerId::niny});
}

void Tub::Prepare(Portion& portion) {
    portion.SetOrderValue(_fillValue);
    portion.SetSprite(_cupSprite.At(ShopItem("essence").Level()));
    portion.GetComponent<TransferCup>()->tubLevel = _tubLevel;
}

void Tub::Consume() {
    --_portions;
    // Before CheckIfEmpty, which may start a refill: RefillTub stops this routine and then moves
    // the surface itself. In the other order the two would pull at it together.
    RestartRoutine(_scoopRoutine, Scoop());
    CheckIfEmpty();
    if (_portions == 0) AudioManager::Get().PlaySFX(AudioId::StockEmpty);
}

// Begins at the height shown, not at the last whole portion. If a scoop from 3 to 2 is cut short
// at 2.4, the next one runs from 2.4 to 1 without a jump.
Routine Tub::Scoop() {
    return Lerper::Lerping(this, ScoopSeconds, Curve::EaseOutSine, [this, from = _shownPortions](float progress) {
        UpdateFillGraphic(Lerp(from, static_cast<float>(_portions), progress));
    });
}

// A tub with portions left cannot be topped up, and a second press during a refill does nothing.
void Tub::DidPressRefill() {
    if (_portions == 0 && !IsRefilling()) _refillRoutine = StartRoutine(RefillTub());
}

Routine Tub::RefillTub() {
    // Read once, so a multiplier that changes during a refill counts from the next one. At a
    // duration of 0 the loop below is skipped and the tub fills at once.
    const float duration = _restockTime * _refillTimeMultiplier;
    _scoopRoutine.Stop();
    _refillable->OnRefill();
    _pump->PlayPump(duration);
    AudioManager::Get().PlaySFX(AudioId::TubStartFill);
    Publish(ItemStartRefillSignal{_fillValue});

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float progress = Clamp01(elapsed / duration);
        _refillable->ShowProgress(progress);
        // Only the picture rises here. With a capacity of 4, half the time shows 2 portions, while
        // _portions stays 0 until Fill.
        UpdateFillGraphic(progress * static_cast<float>(_maxStock));
        co_await NextFrame();
    }

    Fill();
    AudioManager::Get().PlaySFX(AudioId::TubFull);
    AudioManager::Get().PlaySFX(AudioId::Done2);
    Publish(ItemRefilledSignal{_fillValue});
    Publish(DeactivateSpiritTrigger{WorkerId::niny, SpiritLingerSeconds});
}

void Tub::Fill() {
    // Ends a running refill first, so that its animation cannot draw over the full tub when a
    // tutorial fills it.
    Stop();
    _lid->SetActive(false);
    _portions = _maxStock;
    UpdateFillGraphic(static_cast<float>(_portions));
    Bump();
}

void Tub::Stop() {
    StopAllRoutines();
    _pump->Stop();
    _refillable->Full();
}

void Tub::UpdateFillGraphic(float portions) {
    _shownPortions = portions;
    const float full = static_cast<float>(_maxStock);
    const float half = full / 2;
    const auto between = [portions](const GameObject& low, float from, const GameObject& high, float to) {
        return Lerp(low.LocalPosition(), high.LocalPosition(), InverseLerp(from, to, portions));
    };
    // The height is interpolated in three stretches. With a capacity of 6, 4.5 portions lie
    // halfway from mid to full, 2 halfway from almost to mid, and 0.5 halfway from empty to
    // almost. With a capacity of 2 or less the middle stretch is never used.
    _liquid->SetLocalPosition(portions > half ? between(*_positionMid, half, *_positionFull, full)
                              : portions > 1  ? between(*_positionAlmost, 1, *_positionMid, half)
                                              : between(*_positionEmpty, 0, *_positionAlmost, 1));
    _liquid->SetActive(portions > 0);
    _gauge->SetFillAmount(portions / full);
    for (int level = 1; const auto& particles : _liquidParticles) {
        // At tub level 2 the first two particle systems are on and the rest off; an empty tub
        // turns them all off.
        particles->Owner()->SetActive(portions > 0 && level++ <= _tubLevel);
    }
}

}  // namespace Fizzwick2
