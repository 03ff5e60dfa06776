/*
 * Moves a stone between its table slot and the carvers, and keeps its order value, status and
 * picture in step. Initialize ties it to a slot and must come first. A carver then locks it, adds
 * a rune, perhaps ruins it, and sends it back through ReturnToTable.
 */
#include "stations/radorodu/RuneStone.h"

#include "gamedata/Constants.h"
#include "stations/radorodu/Radorodu.h"
#include "stations/radorodu/RuneCarver.h"
#include "stations/radorodu/StoneTable.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(RuneStone);

void RuneStone::Initialize(Ref<StoneTable> table, int tableIndex, int restingOrder) {
    _stoneTable = table;
    _tableIndex = tableIndex;
    _baseSortingOrder = restingOrder;
    _orderValue = table->StoneValue();
    _draggable->dragDelegate = this;
    _draggable->draggableDelegate = this;
    ReturnToTable();
    UpdateGraphic();
}

void RuneStone::SetToCarvingLayer(int carverLayer) {
    SetSortingOrder(carverLayer - 1);
    // Locked until CarvePattern, because StopCarve won't give the stone back before then.
    _draggable->isDraggable = false;
    _animator->SetTrigger("Pecked");
}

void RuneStone::CarvePattern(int patternValue) {
    _carveStatus = CarveStatus::Carved;
    _orderValue |= patternValue;
    _draggable->isDraggable = true;
    _animator->SetTrigger("Carved");
    UpdateGraphic();
}

void RuneStone::GetDestroyed() {
    _carveStatus = CarveStatus::Destroyed;
    _orderValue |= Constants::DESTROYED_STONE;
    UpdateGraphic();
}

void RuneStone::ReturnToTable() {
    _assignedCarver = nullptr;
    _stoneTable->TogglePlaceholder(false, _tableIndex);
    PlaceOn(_stoneTable->SlotPosition(_tableIndex), *Owner());
    SetSortingOrder(_baseSortingOrder);
    _animator->SetTrigger("Land");
}

void RuneStone::DidBeginDrag(Draggable& draggable) {
    if (!_assignedCarver) return AudioManager::Get().PlaySFX(Common::AudioId::Grab1);
    // A touch on the carver only sends the stone home.
    _assignedCarver->StopCarve();
    // StopCarve has already put the stone back in its slot, so this finger's touch is ended too.
    draggable.ForceEndTouch();
}

void RuneStone::DidEndDrag(Draggable& /*draggable*/, bool didDrop) {
    // After a drop the order is left alone, as a carver may have set its own.
    if (!didDrop) SetSortingOrder(_baseSortingOrder);
}

void RuneStone::DidDrop(Draggable& /*draggable*/, DropArea& area) {
    _assignedCarver = area.GetComponent<RuneCarver>();
    if (_assignedCarver) return _stoneTable->TogglePlaceholder(true, _tableIndex);
    // Without a carver the stone is gone for good, as in the trash bin, so its slot is freed.
    _stoneTable->FreeTableSlot(_tableIndex);
    Consume(Owner());
}

void RuneStone::SetSortingOrder(int order) {
    GetComponent<SortingGroup>()->SetSortingOrder(order);
}

void RuneStone::UpdateGraphic() {
    const RuneAssetReference& art = _runeList->GetRuneAsset(_orderValue);
    const bool isBroken = _carveStatus == CarveStatus::Destroyed;
    _stone->SetSprite((isBroken ? art.brokenStone : art.stone).At(Radorodu::ShopItem(art.shopItem).Level()));
    // A ruined stone shows no runes, though their bits stay in the order value.
    _runes->SetSprite(isBroken ? nullptr : _runeList->PatternFor(_orderValue));
}

}  // namespace Fizzwick2
