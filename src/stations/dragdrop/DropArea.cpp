/*
 * Links dragged items to the delegate that decides about them. Trigger events put the area on an
 * item's wait list or take it off, and the item then asks ShouldAllowDrop, selects the best area
 * and hands itself over through AddDraggable.
 */
#include "stations/dragdrop/DropArea.h"

#include <algorithm>

#include "stations/dragdrop/Draggable.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DropArea);

namespace {

Ref<Draggable> DraggedBy(const Collider& collider) {
    const auto item = collider.GetComponent<DropItem>();
    return item ? item->Dragged() : nullptr;
}

}  // namespace

void DropArea::Awake() {
    if (std::ranges::count(categories, "singleflask") == 0) return;
    categories.insert(categories.end(), {"singleflask2", "singleflask3"});
}

bool DropArea::ShouldAllowDrop(Draggable& draggable, bool& lowPriority) {
    // The delegate is asked last, so it is not consulted while the touch gate shuts out this
    // area's category.
    return TouchManager::AllowsCategory(_category) && useDelegate && dropDelegate &&
           dropDelegate->ShouldAllowDrop(draggable, lowPriority);
}

bool DropArea::AddDraggable(Draggable& draggable) {
    bool lowPriority = false;
    // AddDraggable asks again for itself, so no caller can get past a refusal.
    if (!ShouldAllowDrop(draggable, lowPriority)) return false;
    dropDelegate->DidDrop(draggable);
    draggable.currentDropArea = this;
    return true;
}

void DropArea::RemoveDraggable(Draggable& draggable) {
    if (!useDelegate || !dropDelegate) return;
    dropDelegate->DidRemove(draggable);
    draggable.currentDropArea = nullptr;
}

void DropArea::SelectArea(Draggable& draggable) {
    if (dropDelegate) dropDelegate->OnDropAreaSelect(draggable);
}

void DropArea::DeselectArea(Draggable& draggable) {
    if (dropDelegate) dropDelegate->OnDropAreaDeselect(draggable);
}

void DropArea::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Draggable> item = DraggedBy(*other);
    if (item && std::ranges::count(categories, item->category) > 0) item->AddToWaitList(this);
}

void DropArea::OnTriggerExit(Ref<Collider> other) {
    // No category test is needed, since removing an area that is not on the list changes nothing.
    if (const Ref<Draggable> item = DraggedBy(*other)) item->RemoveFromWaitList(this);
}

}  // namespace Fizzwick2
