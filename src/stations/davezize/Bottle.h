#pragma once

#include "level/orders/OrderValue.h"
#include "stations/davezize/BottleAnimation.h"
#include "stations/dragdrop/AutoDraggable.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/dragdrop/DropArea.h"

namespace Fizzwick2 {

class BottleMaker;

/// A flask on a table. It takes essence and garnishes through its place's drop area, and can be picked up once it
/// holds anything.
class Bottle : public Component,
               public IDropDelegate,
               public IDraggableDelegate,
               public IDraggable,
               public IAutoDraggableDelegate,
               public IOrderItemValue {
public:
    /// Makes a pooled flask an empty one in a place of the table.
    void Initialize(BottleMaker& maker, int tableIndex);
    /// The bits of all that it holds, whether or not a patron would call that a drink.
    int Contents() const { return _orderValue; }
    int TableIndex() const { return _tableIndex; }
    virtual BottleType Type() const = 0;
    /// Where a flask sorts while it stands in its place: over the flask in the next place, so that its handle shows.
    static int RestingOrder(BottleType type, int tableIndex);

    int GetOrderValue() const override { return IsOrderValid() ? _orderValue : 0; }

protected:
    /// What the item would pour in, if this flask takes essence from it as things stand.
    virtual std::optional<Pour> PourFrom(const Draggable& item) const;
    virtual void AddFill(const Pour& pour) = 0;
    void SetContents(int orderValue);
    void DidDrop(Draggable& self, DropArea& area) override;

    Ref<BottleAnimation> _bottleAnimation;
    /// The best among the essences in it.
    int _essenceLevel = 0;

private:
    void Awake() override;
    bool TakesGarnish(const Draggable& item) const;
    void Leave();

    bool ShouldAllowDrop(Draggable& item, bool& lowPriority) override;
    void DidDrop(Draggable& item) override;
    void OnDropAreaSelect(Draggable& /*item*/) override { _bottleAnimation->Highlight(true); }
    void OnDropAreaDeselect(Draggable& /*item*/) override { _bottleAnimation->Highlight(false); }
    void DidFailDrop(Draggable& /*self*/) override { _bottleAnimation->PlaceOnShelf(); }
    void DidBeginDrag(Draggable& self) override;
    void DidAutoPress(AutoDraggable& self) override;
    void DidAutoDrop(AutoDraggable& /*self*/) override { Leave(); }

    Ref<BottleMaker> _bottleMaker;
    int _tableIndex = 0;
    int _orderValue = 0;

    REFLECT(Bottle, Component, _bottleAnimation);
};

/// The round flask, in which essences mix.
class SingleBottle : public Bottle {
public:
    BottleType Type() const override { return BottleType::Single; }
    bool IsOrderValid() const override;
    /// Fills it with no pour to be seen or heard.
    void AddFillInstant(int fillValue);
    /// What it would pour into a double flask: nothing if it is dry or corked.
    std::optional<Pour> Decant() const;

private:
    std::optional<Pour> PourFrom(const Draggable& item) const override;
    void AddFill(const Pour& pour) override;
    void Mix(const Pour& pour);
    void DidDrop(Draggable& self, DropArea& area) override;

    REFLECT(SingleBottle, Bottle);
};

/// The tall flask, whose two bulbs take one pour each, from a cup or from a single flask.
class DoubleBottle : public Bottle {
public:
    BottleType Type() const override { return BottleType::Double; }
    bool IsOrderValid() const override { return BottleFilled(); }
    bool BottleFilled() const;

private:
    std::optional<Pour> PourFrom(const Draggable& item) const override;
    void AddFill(const Pour& pour) override;

    REFLECT(DoubleBottle, Bottle);
};

}  // namespace Fizzwick2
