#pragma once

#include <array>

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/layout/AutoSize.h"

namespace Engine {

/// A window onto a larger content object, which is dragged, flung or wheeled, and springs back from beyond its ends.
/// It masks its children. Content with the default anchors is pinned to the top, or to the left if it only goes
/// sideways.
class ScrollView : public PointerHandler {
public:
    /// Gives the normalized position, at most once a frame, whatever moved or resized the content.
    SceneEvent<Vec2> onValueChanged;
    /// A turn of the wheel counts as a whole drag.
    SceneEvent<> onBeginDrag;
    SceneEvent<> onEndDrag;

    Ref<GameObject> Content() const { return _content; }
    void SetContent(Ref<GameObject> content);
    /// What the content is seen through; by default the scroll view's own object.
    Ref<GameObject> Viewport() const { return _viewport ? _viewport : Owner(); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = _wheelTravel = {0, 0}; }
    /// The share of its speed that a fling keeps after a second.
    float DecelerationRate() const { return _decelerationRate; }
    bool IsDragging() const { return _drag.has_value(); }

    /// x is 0 at the left and y is 1 at the top. It leaves 0 to 1 while the content is pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { JumpTo(AxisX, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { JumpTo(AxisY, position); }

    bool TakesDrags() const override { return _content && (_horizontal || _vertical); }
    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    Stage GetStage() const override { return Stage::Clip; }
    Rect Bounds() const override { return Owner()->LocalRect(); }
    bool Clips() const override { return true; }
    void PaintBefore(Painter& painter, const CanvasState& state) override;
    void PaintAfter(Painter& painter, const CanvasState& state) override;

private:
    struct Drag {
        Vec2 grip;          ///< From the pointer to the content's position.
        Vec2 lastPosition;  ///< Of the content, a frame ago.
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? _horizontal : _vertical; }
    /// The anchored positions between which the content covers the viewport.
    Rect Limits() const;
    void JumpTo(Axis axis, float normalized);
    void Coast(float seconds);

    Ref<GameObject> _content;  ///< By default the viewport's first child.
    Ref<GameObject> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;
    float _decelerationRate = 0.135f;
    Vec2 _velocity{0, 0};
    Vec2 _wheelTravel{0, 0};  ///< What the wheel has asked for and the content has yet to cover.
    std::optional<Drag> _drag;
    std::optional<std::array<Vec2, 3>> _reported;  ///< The position and the two sizes at the last event.

    REFLECT(ScrollView, PointerHandler, onValueChanged, onBeginDrag, onEndDrag, _content, _viewport, _horizontal,
            _vertical, _elastic, _decelerationRate);
};

}  // namespace Engine
