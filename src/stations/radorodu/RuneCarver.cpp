/*
 * Runs a carver from the drop of a stone to its return. LoadModule sets the times and shows either
 * the carver or its nest. A drop starts the Carve routine, which adds the rune after one timer and
 * ruins the stone after a second. StopCarve ends the work, called by the routine itself, by a tap
 * on the raven or by the stone when it is dragged.
 */
#include "stations/radorodu/RuneCarver.h"

#include "gamedata/Constants.h"
#include "level/LevelSignals.h"
#include "stations/radorodu/Radorodu.h"
#include "stations/radorodu/RuneStone.h"
#include "stations/radorodu/Slots.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(RuneRaven);
REGISTER_COMPONENT(RuneCarver);

using Common::AudioId;

namespace {

struct RuneKind {
    int patternValue;
    const char* key;
    int unlockLevelIndex;
    int sortingOrder;
};

// The enum value is the index, so the rows must keep the order of RuneType: EchoingRune is 1 and
// gets the row with sorting order 320.
const RuneKind& KindOf(RuneType type) {
    static constexpr std::array<RuneKind, 3> Kinds{{
        {Constants::RAGING_RUNE, "raging_carver", UnlockLevelIndex::RagingCarver, 330},
        {Constants::ECHOING_RUNE, "echoing_carver", UnlockLevelIndex::EchoingCarver, 320},
        {Constants::LASTING_RUNE, "lasting_carver", UnlockLevelIndex::LastingCarver, 310},
    }};
    return Kinds.at(static_cast<std::size_t>(type));
}

}  // namespace

void RuneRaven::Awake() {
    GetComponent<GenericButton>()->buttonDelegate = this;
    _ravenSpine->EventRaised.Add(this, [this] { _chips->Play(); });
}

void RuneRaven::DidPressButton(GenericButton& /*button*/) {
    _carver->StopCarve();
}

void RuneRaven::Play(std::string_view transition, std::string_view loop) {
    _ravenSpine->SetAnimation(transition);
    _ravenSpine->AddAnimation(loop, true);
}

int RuneCarver::PatternValue() const {
    return KindOf(_runeType).patternValue;
}

void RuneCarver::Awake() {
    GetComponent<DropArea>()->dropDelegate = this;
    Receive<LoadModuleSignal>(&RuneCarver::LoadModule);
    Receive<ResultsStartSignal>([this] { _carveRoutine.Stop(); });
}

void RuneCarver::LoadModule() {
    const RuneKind& kind = KindOf(_runeType);
    const Upgrade carver = Radorodu::ShopItem(kind.key);
    _carveDuration = Hastened(carver.Float(ShopItemAttributeType::CarvingTime), WorkerAbility::RuneMastery);
    _overCarveDuration = carver.Float(ShopItemAttributeType::DestroyTime);
    _raven->GetComponent<Renderer>()->SetSortingOrder(kind.sortingOrder);

    const bool isOpen = Radorodu::HasCompleted(kind.unlockLevelIndex);
    _nest->SetActive(!isOpen);
    Owner()->SetActive(isOpen);
}

bool RuneCarver::ShouldAllowDrop(Draggable& draggable, bool& /*lowPriority*/) {
    const auto stone = draggable.GetComponent<RuneStone>();
    // Other runes on the stone are no bar, only the one that this carver would add.
    return !IsOccupied() && stone && !(stone->GetOrderValue() & PatternValue());
}

void RuneCarver::DidDrop(Draggable& draggable) {
    _assignedStone = draggable.GetComponent<RuneStone>();
    PlaceOn(_stonePosition, *draggable.Owner());
    _carveRoutine = StartRoutine(Carve());
}

Routine RuneCarver::Carve() {
    _assignedStone->SetToCarvingLayer(KindOf(_runeType).sortingOrder);
    _raven->Carve();
    AudioManager::Get().PlaySFX(AudioId::PlaceTabletop);
    co_await _carveTimer->Run(_carveDuration);

    // From here a tap or a drag may end the work; until now StopCarve returned at once.
    _canStopCarve = true;
    _assignedStone->CarvePattern(PatternValue());
    _carvedEffect->Play();
    AudioManager::Get().PlaySFX(AudioId::CookDone);

    // With CarverControl the stone goes straight home and the second timer never starts.
    if (!IsActive(WorkerAbility::CarverControl)) {
        _raven->OverCarve();
        co_await _overCarveTimer->Run(_overCarveDuration);
        _assignedStone->GetDestroyed();
        _ruinedEffect->Play();
        AudioManager::Get().PlaySFX(AudioId::CookBurnt);
    }
    StopCarve();
}

void RuneCarver::StopCarve() {
    // Reads and clears the flag in one step, so a repeated call does nothing.
    if (!std::exchange(_canStopCarve, false)) return;
    // A tap comes while Carve waits on the second timer. Left running, the routine would resume
    // with no stone assigned.
    _carveRoutine.Stop();
    _overCarveTimer->Owner()->SetActive(false);
    std::exchange(_assignedStone, nullptr)->ReturnToTable();
    _raven->Stop();
    AudioManager::Get().PlaySFX(AudioId::Return1);
}

}  // namespace Fizzwick2
