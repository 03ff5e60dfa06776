/*
 * Takes an item through a drag: BeginDrag ties it to a finger and lifts it, moves keep it at that
 * finger, and the release picks an area and settles the outcome. Drop areas enter themselves in
 * _dropList as the item overlaps them, and ClosestDropArea chooses among them. LetGo frees the
 * finger and empties that list, so the choice has to come before it. Being lifted is kept apart
 * from being dragged, which lets AutoDraggable raise an item that no finger holds.
 */
#include "stations/dragdrop/Draggable.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/input/InputSignals.h"
#include "gamedata/Constants.h"
#include "level/SortingOrderGroup.h"
#include "stations/StationSignals.h"
#include "stations/dragdrop/DropArea.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Draggable);
REGISTER_COMPONENT(DropItem);
REGISTER_COMPONENT(DraggableProxy);

// Not in Start: an item can be made, dragged and let go within one frame.
void Draggable::Awake() {
    TouchComponent::Awake();
    const auto release = [this](const TouchPoint& touch) { OnTouchEnded(touch.touchID, {touch.x, touch.y}); };
    // Moves arrive in screen coordinates and are converted in OnTouchMoved; the two release
    // signals already carry world coordinates.
    Receive<TouchMovedSignal>([this](const TouchPoint& touch) { OnTouchMoved(touch.touchID, {touch.x, touch.y}); });
    Receive<WorldTouchEndedSignal>(release);
    Receive<WorldTouchCancelledSignal>(release);
    Receive<DropAllDraggables>(&Draggable::CancelTouch);
}

void Draggable::OnDisable() {
    ForceEndTouch();
    // ForceEndTouch does nothing for an item that is lifted without a finger, so that one is
    // lowered here.
    Lower();
}

void Draggable::OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) {
    if (isDraggable && !IsLifted() && ClaimTouch(touchID, category, touchFlag)) BeginDrag(touchID, screenPosition);
}

void Draggable::BeginDrag(int touchID, Vec2 screenPosition) {
    TouchManager::AddActiveTouch(touchID);
    _currentTouchID = touchID;
    Lift();
    // Areas ignore an item that is not dragged, so overlaps from before the drag have to be
    // noticed anew. This needs _currentTouchID set, by which DropItem knows a drag, and comes
    // before Follow, which syncs the triggers.
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->ResetOverlaps();
    Follow(Camera::Main()->ScreenToWorld(screenPosition));
    if (dragDelegate) dragDelegate->DidBeginDrag(*this);
    // Last, so that a tutorial which shuts the gate in answer finds a whole drag to cancel.
    Publish(DragStarted{category});
}

void Draggable::Lift() {
    // A second Lift must not run on, or it would store the raised depth and order as the resting
    // ones.
    if (std::exchange(_isLifted, true)) return;
    _parentTransform = Owner()->Parent();
    _startingPosition = Owner()->LocalPosition();
    _restingDepth = Owner()->LocalDepth();
    Owner()->SetDepth(Constants::DRAG_Z_POSITION);
    if (const auto group = GetComponent<SortingGroup>()) {
        _restingOrder = group->SortingOrder();
        group->SetSortingOrder(SortingOrderOf(SortingOrderGroup::Draggables));
    }
}

void Draggable::Lower() {
    if (!std::exchange(_isLifted, false)) return;
    Owner()->SetLocalDepth(_restingDepth);
    if (const auto group = GetComponent<SortingGroup>()) group->SetSortingOrder(_restingOrder);
}

// Also works once the item is lowered, as after a failed drop, because Lower leaves the stored
// parent and position alone.
void Draggable::ReturnToPosition() {
    LetGo();
    // The parent comes first, since the position and depth set below are relative to it.
    if (Owner()->Parent() != _parentTransform) Owner()->SetParent(_parentTransform);
    Owner()->SetLocalPosition(_startingPosition);
    Lower();
}

void Draggable::OnTouchMoved(int touchID, Vec2 screenPosition) {
    if (touchID != _currentTouchID || !isDraggable) return;
    Follow(Camera::Main()->ScreenToWorld(screenPosition));
    Highlight(ClosestDropArea());
}

void Draggable::OnTouchEnded(int touchID, Vec2 worldPosition) {
    if (touchID == _currentTouchID && isDraggable) {
        Follow(worldPosition);
        // Chosen after Follow has updated the overlaps and before LetGo clears them.
        const Ref<DropArea> area = ClosestDropArea();
        LetGo();
        Lower();
        EndDrag(Drop(area));
    }
    Highlight(nullptr);
}

void Draggable::CancelTouch() {
    if (!IsDragging()) return;
    // Comes before the callbacks, so a cancel or disable from within one finds no drag and does
    // not end it twice.
    LetGo();
    Lower();
    Highlight(nullptr);
    CannotDrop();
    EndDrag(false);
}

void Draggable::ForceEndTouch() {
    if (!IsDragging()) return;
    LetGo();
    Lower();
    Highlight(nullptr);
    EndDrag(false);
}

void Draggable::Follow(Vec2 finger) {
    Owner()->SetPosition(finger + _dragOffset.value_or(Constants::DRAG_DEFAULT_OFFSET));
    // Brings the overlaps up to date at once, so that ClosestDropArea can be asked in the same
    // frame.
    Physics::SyncTriggers();
}

void Draggable::Highlight(Ref<DropArea> area) {
    if (area == _nextPossible) return;
    if (const Ref<DropArea> previous = std::exchange(_nextPossible, area)) previous->DeselectArea(*this);
    if (area) area->SelectArea(*this);
}

void Draggable::LetGo() {
    TouchManager::RemoveActiveTouch(std::exchange(_currentTouchID, UNTOUCHED));
    _dropList.clear();
}

void Draggable::EndDrag(bool didDrop) {
    if (dragDelegate) dragDelegate->DidEndDrag(*this, didDrop);
}

void Draggable::AddToWaitList(Ref<DropArea> area) {
    if (std::ranges::find(_dropList, area) == _dropList.end()) _dropList.push_back(area);
}

Ref<DropArea> Draggable::ClosestDropArea() {
    Ref<DropArea> best;
    std::pair<bool, float> bestRank;
    for (const Ref<DropArea>& area : _dropList) {
        bool lowPriority = false;
        if (!area || !area->ShouldAllowDrop(*this, lowPriority)) continue;
        // Pairs compare the flag first and the distance second: an area that merely tolerates the
        // item at 0.2 loses to a willing one at 1.5. On a tie the earlier entry stays.
        const std::pair rank(lowPriority, glm::distance(Owner()->Position(), area->FocusPoint()));
        if (best && rank >= bestRank) continue;
        best = area;
        bestRank = rank;
    }
    return best;
}

void Draggable::AttemptDropOnArea(Ref<DropArea> area) {
    bool lowPriority = false;
    Drop(area && area->ShouldAllowDrop(*this, lowPriority) ? area : nullptr);
}

bool Draggable::Drop(Ref<DropArea> area) {
    if (!TryDropOnArea(area)) {
        CannotDrop();
        return false;
    }
    if (draggableDelegate) draggableDelegate->DidDrop(*this, *area);
    Publish(DragDropped{area->Category()});
    return true;
}

bool Draggable::TryDropOnArea(Ref<DropArea> area) {
    if (!area) return false;
    // The old area lets go first. RemoveDraggable clears currentDropArea, and after AddDraggable
    // it would wipe out the new one.
    if (currentDropArea) currentDropArea->RemoveDraggable(*this);
    return area->AddDraggable(*this);
}

void Draggable::CannotDrop() {
    // Before the delegate hears of it, so that it finds the item already back in place.
    if (returnToOriginalPosition) ReturnToPosition();
    if (draggableDelegate) draggableDelegate->DidFailDrop(*this);
    Publish(DragCancelled{category});
}

Ref<Draggable> DropItem::Dragged() const {
    return _draggableReference && _draggableReference->IsDragging() ? _draggableReference : nullptr;
}

void DropItem::Check() const {
    Require(static_cast<bool>(_draggableReference), "Draggable Reference");
}

void DraggableProxy::OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) {
    if (proxy && proxy->Owner()->IsActiveInHierarchy()) proxy->OnTouchBegan(touchID, screenPosition, touchFlag);
}

}  // namespace Fizzwick2
