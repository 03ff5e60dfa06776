#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class Painter;

/// What an element hands down to everything under it.
struct CanvasState {
    Affine warp;  ///< Moves what is painted, in world space, and leaves the objects where they are.
    Color tint;
    float grey = 0;  ///< How far the disabled look has replaced the colours.
    bool interactable = true;
    bool catchesPointers = true;
};

/// A component that takes part in how a canvas is painted and touched. It acts on its object and all under that.
class CanvasElement : public Component {
public:
    /// The nearest canvas at or above the object.
    Ref<Canvas> GetCanvas() const;
    /// The part of the element that is on the screen and not masked away, in pixels; empty if there is none.
    Rect ScreenRect() const;
    /// Enabled on a canvas that shows, neither faded out nor masked away. It may still be covered by something else.
    bool IsVisible() const;

    /// What the elements on `object` and above it add up to.
    static CanvasState StateAt(const GameObject& object);

protected:
    friend class Canvas;
    friend class PointerHandler;

    /// The order among the elements of one object, outermost first.
    enum class Stage { Modify, Draw, Clip };

    virtual Stage GetStage() const { return Stage::Modify; }
    virtual void Modify(CanvasState& /*state*/) const {}
    /// These two are called around the painting of the children, with the painter's transform set to the object's.
    virtual void PaintBefore(Painter& /*painter*/, const CanvasState& /*state*/) {}
    virtual void PaintAfter(Painter& /*painter*/, const CanvasState& /*state*/) {}
    /// What the element covers, in the object's coordinates.
    virtual Rect Bounds() const { return Owner()->LocalRect(); }
    /// Whether nothing under the element shows, or can be touched, outside its bounds.
    virtual bool Clips() const { return false; }
    virtual float Opacity() const { return 1; }
    /// Whether a pointer at this point in the world stops here.
    virtual bool Catches(Vec2 /*world*/) const { return false; }

    bool Covers(Vec2 world, float margin = 0) const;
};

}  // namespace Engine
