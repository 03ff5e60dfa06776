#pragma once

#include "engine/ui/CanvasElement.h"

namespace Engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0, 0};  ///< In screen pixels.
    Vec2 pressPosition{0, 0};
};

/// An element that catches pointers in its object's rectangle, or on its graphics if the object has no size. It also
/// hears of those caught by blocking graphics under it.
class PointerHandler : public CanvasElement {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// While it is held, the pointer left the handler or came back.
    virtual void OnPointerOver(bool /*over*/) {}
    /// The press is over: released, cancelled, or taken for a drag by a handler further up.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, if the pointer was released on the handler and had not begun a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// Drags and the wheel go to the nearest handler at or above the touched object that takes them.
    virtual bool TakesDrags() const { return false; }
    /// A pointer went down that may become a drag.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Returns whether the handler used it.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    Rect Bounds() const override;
    bool Catches(Vec2 world) const override { return Covers(world, _touchMargin); }
    /// A pixel of the screen in the coordinates of an object of this canvas.
    Vec2 ToLocal(const GameObject& object, Vec2 pixel) const;

private:
    float _touchMargin = 0;  ///< How far outside its rectangle the handler can still be touched.

    REFLECT(PointerHandler, Component, _touchMargin);
};

}  // namespace Engine
