#pragma once

#include "framework/Prelude.h"
#include "framework/pools/PooledObject.h"
#include "gamedata/patrons/PatronTypes.h"

namespace Engine {
class Animator;
class Image;
class LineLayout;
struct Sprite;
}  // namespace Engine

namespace Fizzwick2 {

class OrderItem;
class PatienceProgressBar;

/// The speech bubble with a patron's orders and patience. It is pooled, and goes back by itself once it has hidden.
class OrderBubble : public Component, public IPooledObjectDelegate {
public:
    void SetOrders(int venueIndex, const std::vector<int>& orders);
    /// The index counts the orders that are still open. After the last one the bubble hides, later if it celebrates.
    Ref<OrderItem> CompleteOrder(int orderIndex, bool celebrateDelay);
    /// From 0 to 1.
    void SetPatience(float patience);
    void Hide();

    Ref<GameObject> GetHeartObj() const;
    Asset<Sprite> GetHeartSprite() const;

    void SetAllOrderHighlights(bool on);
    void SetOrderHighlight(int index);
    void SetAllOrderHover(bool on);
    void TryHoverOrder(int orderValue);

    void OnObjectRecycle() override;
    void Check() const override;

private:
    void ShowMood(PatronHappiness mood);
    Routine HideAfter(float seconds);
    void OnHidePlaySFX();
    void OnHideComplete();

    /// From the top.
    std::vector<Ref<OrderItem>> _orderPositions;
    Ref<LineLayout> _layoutGroup;
    Ref<Animator> _bubbleAnimator;
    /// Makes the bubble tremble while its patron is angry.
    Ref<Animator> _moodAnimator;
    Ref<PatienceProgressBar> _progressBar;
    Ref<Image> _heartIcon;

    std::vector<Ref<OrderItem>> _activeOrders;
    std::optional<PatronHappiness> _mood;

    REFLECT(OrderBubble, Component, _orderPositions, _layoutGroup, _bubbleAnimator, _moodAnimator, _progressBar,
            _heartIcon, OnHidePlaySFX, OnHideComplete);
};

}  // namespace Fizzwick2
