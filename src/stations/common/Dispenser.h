#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pools/RecyclableID.h"
#include "level/orders/OrderValue.h"
#include "stations/dragdrop/Draggable.h"
#include "ui/audio/AudioId.h"

namespace Fizzwick2 {

class Portion;

/// A station that puts a pooled Portion under the finger that touches it. Its supply goes down only when the portion
/// lands, but portions in the air are spoken for, so two fingers cannot both take the last one.
class Dispenser : public TouchComponent {
public:
    void OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) override;
    /// How many there are, those in the air included.
    virtual int Supply() const = 0;

protected:
    /// Gives a fresh portion its value and its look.
    virtual void Prepare(Portion& portion) = 0;
    /// A portion has landed.
    virtual void Consume() = 0;
    void Bump();

private:
    friend class Portion;

    RecyclableID _item{};
    std::string _category;
    Common::AudioId _grabSFX = Common::AudioId::Grab2;
    /// Gets the trigger "Bump" with each portion. Optional.
    Ref<Animator> _animator;
    int _carried = 0;

    REFLECT(Dispenser, TouchComponent, _item, _category, _grabSFX, _animator);
};

/// What a Dispenser hands out. It exists only while it is dragged.
class Portion : public Component, public IDraggableDelegate, public IOrderItemValue {
public:
    int GetOrderValue() const override { return _orderValue; }
    void SetOrderValue(int value) { _orderValue = value; }
    const Asset<Sprite>& GetSprite() const;
    void SetSprite(Asset<Sprite> sprite);

private:
    friend class Dispenser;

    void DidDrop(Draggable& draggable, DropArea& area) override;
    void DidFailDrop(Draggable& draggable) override;
    void OnDisable() override;

    Ref<SpriteRenderer> _dragSprite;
    Ref<Dispenser> _basket;
    int _orderValue = 0;

    REFLECT(Portion, Component, _dragSprite);
};

}  // namespace Fizzwick2
