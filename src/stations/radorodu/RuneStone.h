#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/orders/OrderValue.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/radorodu/ItemArt.h"

namespace Fizzwick2 {

class RuneCarver;
class StoneTable;

enum class CarveStatus { Uncarved, Carved, Destroyed };

/// A stone that goes back and forth between its table and the carvers, collecting runes.
class RuneStone : public Component, public IDraggable, public IDraggableDelegate, public IOrderItemValue {
public:
    void Initialize(Ref<StoneTable> table, int tableIndex, int restingOrder);

    int GetOrderValue() const override { return _orderValue; }
    CarveStatus Status() const { return _carveStatus; }
    /// The carver that it lies on, if any.
    Ref<RuneCarver> AssignedCarver() const { return _assignedCarver; }

    /// Lays it just behind a carver, where it stays until it is carved.
    void SetToCarvingLayer(int carverLayer);
    void CarvePattern(int patternValue);
    void GetDestroyed();
    void ReturnToTable();

private:
    void DidBeginDrag(Draggable& draggable) override;
    void DidEndDrag(Draggable& draggable, bool didDrop) override;
    void DidDrop(Draggable& draggable, DropArea& area) override;
    void DidFailDrop(Draggable& /*draggable*/) override {}
    void SetSortingOrder(int order);
    void UpdateGraphic();

    Asset<RuneList> _runeList;
    Ref<SpriteRenderer> _stone, _runes;
    Ref<Draggable> _draggable;
    Ref<Animator> _animator;

    Ref<StoneTable> _stoneTable;
    Ref<RuneCarver> _assignedCarver;
    int _tableIndex = 0;
    int _baseSortingOrder = 0;
    int _orderValue = 0;
    CarveStatus _carveStatus = CarveStatus::Uncarved;

    REFLECT(RuneStone, Component, _runeList, _stone, _runes, _draggable, _animator);
};

}  // namespace Fizzwick2
