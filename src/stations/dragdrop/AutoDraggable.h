#pragma once

#include "stations/dragdrop/TouchComponent.h"

namespace Fizzwick2 {

class AutoDraggable;
class DropArea;

class IAutoDraggableDelegate {
public:
    virtual ~IAutoDraggableDelegate() = default;

    /// The item was touched. Call OfferToPatrons if it is fit to serve.
    virtual void DidAutoPress(AutoDraggable& autoDraggable) = 0;
    /// A patron took it.
    virtual void DidAutoDrop(AutoDraggable& autoDraggable) = 0;
};

/// Lets a serving worker carry a touched item to whoever ordered it. If nobody does, the touch goes on to the
/// Draggable on the same object.
class AutoDraggable : public TouchComponent {
public:
    /// Whether a worker who serves is in the level.
    static bool IsServing();

    void OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) override;
    /// Publishes AutoServeTrigger, if a worker serves.
    void OfferToPatrons(int orderValue);
    /// Flies the item to an area and hands it over, or brings it back if the area no longer takes it. Start it on
    /// something that outlives the item's use.
    Routine AutoDrag(Ref<DropArea> dropArea);

    Ref<IAutoDraggableDelegate> autoDraggableDelegate;

private:
    void Arrive(Ref<DropArea> dropArea);

    REFLECT(AutoDraggable, TouchComponent);
};

}  // namespace Fizzwick2
