/*
 * Holds scrolls in numbered slots, for curing and for storage. The shared rack finds a free slot,
 * notes it in the scroll's indexPosition and frees it on removal; each station adds its number of
 * open slots and what happens to a scroll it takes. Curing runs one routine per scroll.
 */
#include "stations/radorodu/ScrollStations.h"

#include "gamedata/common/Require.h"
#include "level/LevelSignals.h"
#include "stations/radorodu/Radorodu.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(CuringStation);
REGISTER_COMPONENT(ScrollTable);

using Common::AudioId;

void ScrollRack::Check() const {
    RequireSize(_scrollSlots, Slots::Capacity, "scrollSlots");
}

void ScrollRack::Awake() {
    GetComponent<DropArea>()->dropDelegate = this;
    Receive<LoadModuleSignal>([this] { _slots.Open(LoadModule()); });
    Receive<ResultsStartSignal>([this] { StopAllRoutines(); });
}

bool ScrollRack::ShouldAllowDrop(Draggable& draggable, bool& /*lowPriority*/) {
    const auto scroll = draggable.GetComponent<Scroll>();
    return HasRoom() && scroll && Takes(*scroll);
}

void ScrollRack::DidDrop(Draggable& draggable) {
    const auto scroll = draggable.GetComponent<Scroll>();
    // Relies on ShouldAllowDrop having found room, as value() needs a free slot.
    scroll->indexPosition = _slots.FirstFree().value();
    _slots.Occupy(scroll->indexPosition);
    PlaceOn(_scrollSlots[scroll->indexPosition], *scroll->Owner());
    // Comes after the slot is set, because Cure picks its timer by indexPosition.
    DidTake(*scroll);
}

void ScrollRack::DidRemove(Draggable& draggable) {
    _slots.Free(draggable.GetComponent<Scroll>()->indexPosition);
}

void CuringStation::Check() const {
    ScrollRack::Check();
    RequireSize(_timers, Slots::Capacity, "timers");
    RequireSize(_doneSigns, Slots::Capacity, "doneSigns");
}

int CuringStation::LoadModule() {
    const float seconds = Radorodu::ShopItem("curing_oven").Float(ShopItemAttributeType::CuringTime);
    _cureDuration = Hastened(seconds, WorkerAbility::SigilMastery);
    return Radorodu::ShopItem("curing_tabletop").Int(ShopItemAttributeType::CuringSpace);
}

void CuringStation::DidTake(Scroll& scroll) {
    scroll.SetStatus(ScrollStatus::Curing);
    Publish(ScrollRemovedFromSigilTable{});
    StartRoutine(Cure(&scroll));
}

Routine CuringStation::Cure(Ref<Scroll> scroll) {
    // Locked while it cures, so that indexPosition still names the same slot after the wait.
    scroll->AllowDragging(false);
    AudioManager::Get().PlaySFX(AudioId::FireStart);
    co_await _timers[scroll->indexPosition]->Run(_cureDuration);

    scroll->CureScroll();
    scroll->AllowDragging(true);
    _doneSigns[scroll->indexPosition]->SetActive(true);
    AudioManager::Get().PlaySFX(AudioId::Done5);
}

void CuringStation::DidRemove(Draggable& draggable) {
    // Freeing the slot leaves indexPosition as it was, so the sign can still be found by it.
    ScrollRack::DidRemove(draggable);
    _doneSigns[draggable.GetComponent<Scroll>()->indexPosition]->SetActive(false);
}

int ScrollTable::LoadModule() {
    return Radorodu::ShopItem("stand_tabletop").Int(ShopItemAttributeType::StorageSpace);
}

bool ScrollTable::Takes(const Scroll& scroll) const {
    // Picking a scroll up leaves its status at Table, so one from here is refused and can't be
    // given a second slot.
    return scroll.IsCured() && scroll.Status() != ScrollStatus::Table;
}

void ScrollTable::DidTake(Scroll& scroll) {
    scroll.SetStatus(ScrollStatus::Table);
    AudioManager::Get().PlaySFX(AudioId::PlaceTabletop);
}

}  // namespace Fizzwick2
