#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

class Draggable;

/// The station or patron behind a DropArea.
class IDropDelegate {
public:
    virtual ~IDropDelegate() = default;

    /// Set `lowPriority` to take the item only if no other area under it wants it.
    virtual bool ShouldAllowDrop(Draggable& draggable, bool& lowPriority) = 0;
    /// Runs before the item hears of the drop, so the item is still whole.
    virtual void DidDrop(Draggable& draggable) = 0;
    /// An item that was dropped here is being dropped somewhere else.
    virtual void DidRemove(Draggable& /*draggable*/) {}
    /// The area became, or ceased to be, where the item would land.
    virtual void OnDropAreaSelect(Draggable& /*draggable*/) {}
    virtual void OnDropAreaDeselect(Draggable& /*draggable*/) {}
};

/// A place to drop items on, as large as the collider on its object.
class DropArea : public Component, public ITriggerListener {
public:
    /// What the touch gate and DragDropped know it by.
    const std::string& Category() const { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }
    /// Where distances to it are measured to.
    Vec2 FocusPoint() const { return (_focusPoint ? _focusPoint : Owner())->Position(); }
    void SetFocusTransform(Ref<GameObject> focus) { _focusPoint = focus; }

    bool ShouldAllowDrop(Draggable& draggable, bool& lowPriority);
    /// Hands the item to the delegate if that takes it.
    bool AddDraggable(Draggable& draggable);
    void RemoveDraggable(Draggable& draggable);
    void SelectArea(Draggable& draggable);
    void DeselectArea(Draggable& draggable);

    Ref<IDropDelegate> dropDelegate;
    /// While false, every drop is refused.
    bool useDelegate = true;
    /// Of the items that it notices. "singleflask" stands for the flasks of all three places.
    std::vector<std::string> categories;

private:
    void Awake() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    std::string _category;
    Ref<GameObject> _focusPoint;

    REFLECT(DropArea, Component, useDelegate, categories, _category, _focusPoint);
};

}  // namespace Fizzwick2
