#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasElement.h"

namespace Engine {

/// Paints the graphics at and under its object in sibling order, and lets pointers reach its controls.
///
/// An outermost canvas fills its camera's view, or with `world` stays where it is put, at 120 units to a world unit.
/// Either way it sets its object's scale. A canvas inside another gives its part a sorting of its own.
class Canvas : public Renderer {
public:
    /// The outermost canvas's camera if it was given one, else the main camera, or another if only that sees its layer.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    /// The canvas is scaled to be at least this large on both axes.
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    /// Switched off, an inner canvas is painted in its place among its siblings.
    void SetOverrideSorting(bool overrides);
    bool PaintsItself() const { return _overrideSorting || !Outer(); }

    /// Enabled, as are all the canvases around it.
    bool IsShown() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// Follows the camera and the screen. It happens by itself in every frame's layout phase.
    void Fit();
    /// The last-painted element of this canvas that catches a pointer at this pixel.
    Ref<CanvasElement> ElementAt(Vec2 pixel);

    bool IsSeenBy(const Camera& camera) const override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        CanvasElement* element;
        size_t end;  ///< The entries after this one and before `end` are under it.
    };

    Ref<Canvas> Outer() const;
    const Canvas& Outermost() const;
    Rect View() const;
    CanvasState InheritedState() const;
    void Gather();
    void Gather(const GameObject& object);
    void Paint(Painter& painter, size_t begin, size_t end, const CanvasState& outer);
    CanvasElement* ElementAt(Vec2 world, size_t begin, size_t end, const CanvasState& outer) const;

    Ref<Camera> _camera;
    Vec2 _referenceResolution{1334, 852};
    bool _world = false;
    bool _overrideSorting = true;
    std::vector<Entry> _entries;
    std::optional<std::uint64_t> _gatheredAt;

    REFLECT(Canvas, Renderer, _camera, _referenceResolution, _world, _overrideSorting);
};

}  // namespace Engine
