#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "gamedata/Constants.h"
#include "level/orders/OrderValue.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/radorodu/ItemArt.h"

namespace Fizzwick2 {

enum class ScrollStatus { Wet, Curing, Table, Pickup };

/// A scroll, from wet and blank on the sigil table to cured and served.
class Scroll : public Component, public IDraggable, public IDraggableDelegate, public IOrderItemValue {
public:
    int GetOrderValue() const override { return _orderValue; }
    bool IsCured() const { return _orderValue & Constants::SCROLL; }
    /// Where it lies, or lay before it was picked up.
    ScrollStatus Status() const { return _scrollStatus; }
    bool CanDrag() const { return _draggable->isDraggable; }
    bool IsDragging() const { return _draggable->IsDragging(); }

    void AllowDragging(bool allow) { _draggable->isDraggable = allow; }
    void SetStatus(ScrollStatus status);
    void AddSigil(int value);
    void CureScroll();
    /// Throws it away. A wet one is missed on the sigil table, which is told and lays out another.
    void Discard();

    /// Its slot on the station that holds it.
    int indexPosition = 0;

private:
    void Awake() override;
    void DidBeginDrag(Draggable& draggable) override;
    void DidEndDrag(Draggable& draggable, bool didDrop) override;
    void DidDrop(Draggable& draggable, DropArea& area) override;
    void DidFailDrop(Draggable& /*draggable*/) override {}
    void ChangeScrollSprite(ScrollStatus status);
    void UpdateShownSprites();

    Asset<ScrollList> _scrollList;
    Ref<SpriteRenderer> _paper, _sigil;
    Ref<Draggable> _draggable;
    Ref<Animator> _animator;

    int _orderValue = Constants::WET_SCROLL;
    ScrollStatus _scrollStatus = ScrollStatus::Wet;

    REFLECT(Scroll, Component, _scrollList, _paper, _sigil, _draggable, _animator);
};

}  // namespace Fizzwick2
