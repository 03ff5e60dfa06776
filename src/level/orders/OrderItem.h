#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Animator;
class Label;
}  // namespace Engine

namespace Fizzwick2 {

class BaseThumbnail;

/// One slot of an order bubble, with the picture of what is ordered.
class OrderItem : public Component {
public:
    int OrderValue() const { return _orderValue; }

    /// Shows the slot with the picture of that order.
    void LoadThumb(int venue, int orderValue);
    /// Returns the picture to its pool.
    void TryDespawn();

    void Complete();
    /// A tutorial points at it.
    void Highlight(bool enabled);
    /// An item that would fill it is held over the patron.
    void Hover(bool enabled);
    void ShowCombo(int comboCount);

private:
    Ref<GameObject> _orderHolder;
    Ref<Animator> _orderItemAnimator;
    Ref<Label> _comboAmountLabel;

    Ref<BaseThumbnail> _loadedThumb;
    int _orderValue = 0;

    REFLECT(OrderItem, Component, _orderHolder, _orderItemAnimator, _comboAmountLabel);
};

}  // namespace Fizzwick2
