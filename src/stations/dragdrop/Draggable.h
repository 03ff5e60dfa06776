#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stations/dragdrop/TouchComponent.h"

namespace Fizzwick2 {

class Draggable;
class DropArea;

/// Told how a drop turned out, after the area has had its turn.
class IDraggableDelegate {
public:
    virtual ~IDraggableDelegate() = default;

    virtual void DidDrop(Draggable& draggable, DropArea& area) = 0;
    virtual void DidFailDrop(Draggable& draggable) = 0;
};

class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual void DidBeginDrag(Draggable& /*draggable*/) {}
    virtual void DidEndDrag(Draggable& /*draggable*/, bool /*didDrop*/) {}
};

/// An item that follows one finger and, when let go, drops on the best of the areas that it overlaps. Areas see it
/// through a DropItem. A SortingGroup on its object is raised above everything else while it is in the air.
class Draggable : public TouchComponent {
public:
    bool IsDragging() const { return _currentTouchID != UNTOUCHED; }
    /// Dragged, or flying to a patron.
    bool IsLifted() const { return _isLifted; }

    void OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) override;
    /// Starts a drag without asking anything: for a station that hands the item out.
    void BeginDrag(int touchID, Vec2 screenPosition);
    /// Ends the drag as a failed drop.
    void CancelTouch();
    /// Ends the drag with no drop and no return.
    void ForceEndTouch();

    /// Remembers where the item stands, and raises it.
    void Lift();
    /// Gives it back its sorting order and depth, wherever it is now.
    void Lower();
    /// Puts it back where it was lifted from.
    void ReturnToPosition();
    /// Where a failed drop puts it back, in place of where it was lifted from.
    void ModifyParentAndStartingPosition(Ref<GameObject> parent, Vec2 position) {
        _parentTransform = parent;
        _startingPosition = position;
    }

    /// The nearest overlapped area that takes the item. One that merely tolerates it comes last.
    Ref<DropArea> ClosestDropArea();
    /// Drops the item on an area as if it had been dragged there.
    void AttemptDropOnArea(Ref<DropArea> area);
    void AddToWaitList(Ref<DropArea> area);
    void RemoveFromWaitList(Ref<DropArea> area) { std::erase(_dropList, area); }

    /// What the touch gate and the drop areas know it by.
    std::string category;
    bool isDraggable = true;
    bool returnToOriginalPosition = true;
    Ref<IDraggableDelegate> draggableDelegate;
    Ref<IDraggable> dragDelegate;
    /// The area that last took it.
    Ref<DropArea> currentDropArea;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnTouchMoved(int touchID, Vec2 screenPosition);
    void OnTouchEnded(int touchID, Vec2 worldPosition);
    void Follow(Vec2 finger);
    void Highlight(Ref<DropArea> area);
    void LetGo();
    bool Drop(Ref<DropArea> area);
    bool TryDropOnArea(Ref<DropArea> area);
    void CannotDrop();
    void EndDrag(bool didDrop);

    /// From the finger to the item, in world units, in place of the usual.
    std::optional<Vec2> _dragOffset;

    int _currentTouchID = UNTOUCHED;
    bool _isLifted = false;
    Ref<GameObject> _parentTransform;
    Vec2 _startingPosition{0, 0};
    float _restingDepth = 0;
    int _restingOrder = 0;
    std::vector<Ref<DropArea>> _dropList;
    Ref<DropArea> _nextPossible;

    REFLECT(Draggable, TouchComponent, category, isDraggable, returnToOriginalPosition, _dragOffset);
};

/// Sits beside the collider by which drop areas notice an item: on the item's object, or on one below it.
class DropItem : public Component {
public:
    /// The item, but only while it is dragged.
    Ref<Draggable> Dragged() const;
    void Check() const override;

private:
    Ref<Draggable> _draggableReference;

    REFLECT(DropItem, Component, _draggableReference);
};

/// More room to pick an item up by.
class DraggableProxy : public TouchComponent {
public:
    void OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) override;

    Ref<Draggable> proxy;

    REFLECT(DraggableProxy, TouchComponent, proxy);
};

}  // namespace Fizzwick2
