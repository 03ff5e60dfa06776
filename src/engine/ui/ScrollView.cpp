/*
 * Moves a content object behind a viewport by drag, wheel and fling. Drag handlers set its
 * position directly, while OnWheel only adds to _wheelTravel; once a frame LateUpdate either
 * measures the drag's velocity or lets Coast spend the velocity and wheel travel left over. Limits
 * gives the range of anchored positions that the rest of the code works within, and needs a
 * content with a parent. Changes are reported last, by comparison with the previous frame, so it
 * does not matter what caused them.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/render/Painter.h"

namespace Engine {
namespace {

constexpr float WheelStep = 110;
/// How quickly these die away, as exponents for a second.
constexpr float WheelEase = 18;
constexpr float SpringEase = 12;
constexpr float OvershootDrag = 30;
constexpr float VelocityMemory = 25;
// Exponential decay does not reach 0 by itself, so anything below these is treated as at rest.
constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.05f;
constexpr float RubberStiffness = 0.55f;

/// How far content follows a finger that pulls it `pull` past its end: less and less, and never the whole view.
float RubberBand(float pull, float view) {
    // In a view of 400, a pull of 400 moves the content 400 - 400 / 1.55, about 142. The check
    // avoids dividing by 0.
    return view > 0 ? std::copysign(view - view / (std::abs(pull) * RubberStiffness / view + 1), pull) : 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Awake() {
    if (!_content && Viewport()->ChildCount() > 0) _content = Viewport()->Child(0);
    SetContent(_content);
}

void ScrollView::SetContent(Ref<GameObject> content) {
    _content = content;
    // The grip was taken on the old content, so the drag cannot go on; OnDrag does nothing without
    // it.
    _drag.reset();
    StopMovement();
    if (!content) return;

    const Axis axis = _horizontal && !_vertical ? AxisX : AxisY;
    Placement placement = content->GetPlacement();
    const Placement plain;
    // Only an untouched placement is pinned, and only when there is a single direction to pin;
    // custom anchors or a custom pivot are respected.
    if (placement.anchorMin[axis] != plain.anchorMin[axis] || placement.anchorMax[axis] != plain.anchorMax[axis] ||
        placement.pivot[axis] != plain.pivot[axis] || (_horizontal && _vertical)) {
        return;
    }
    placement.anchorMin[axis] = placement.anchorMax[axis] = placement.pivot[axis] = axis == AxisX ? 0 : 1;
    placement.position[axis] = 0;
    content->SetPlacement(placement);
}

Rect ScrollView::Limits() const {
    const GameObject& parent = *_content->Parent();
    Rect view = parent.LocalRect();
    if (Viewport() != &parent) {
        view = (parent.LocalToWorld().Inverse() * Viewport()->LocalToWorld()).Bounds(Viewport()->LocalRect());
    }
    // Content smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(_content->Size() * glm::abs(_content->LocalScale()), view.Size());
    // What separates local from anchored positions, as the limits are wanted in the latter.
    const Vec2 anchor = _content->LocalPosition() - _content->AnchoredPosition();
    // Here the lower edges of content and view meet; at the other limit the upper ones do. With a
    // view from 0 to 400, content 1000 high, pivot 1 and anchor 400, the limits are 0, showing the
    // top, and 600, showing the bottom. Smaller content gets two equal limits.
    const Vec2 highest = view.min + size * _content->Pivot() - anchor;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized(0, 1);
    if (!_content) return normalized;
    const Rect limits = Limits();
    for (const Axis axis : {AxisX, AxisY}) {
        const float range = limits.Size()[axis];
        // Without room to scroll, the axis keeps its default of left or top.
        if (range > RestingDistance) normalized[axis] = (limits.max[axis] - _content->AnchoredPosition()[axis]) / range;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : {AxisX, AxisY}) JumpTo(axis, position[axis]);
}

void ScrollView::JumpTo(Axis axis, float normalized) {
    if (!_content || !std::isfinite(normalized)) return;
    const Rect limits = Limits();
    Vec2 position = _content->AnchoredPosition();
    // Runs from max to min because content moves against the view: with limits 0 and 600, 0.25
    // gives 450. Values outside 0 to 1 lead past the ends.
    position[axis] = LerpUnclamped(limits.max[axis], limits.min[axis], normalized);
    _content->SetAnchoredPosition(position);
    _velocity[axis] = _wheelTravel[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_content) return;
    const Vec2 position = _content->AnchoredPosition();
    // Gripped where the press began, so that the first OnDrag makes up the distance it took to
    // count as a drag.
    _drag = {.grip = position - ToLocal(*_content->Parent(), event.pressPosition), .lastPosition = position};
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || !_content) return;
    const Vec2 wanted = ToLocal(*_content->Parent(), event.position) + _drag->grip;
    const Rect limits = Limits();
    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Scrolls(axis)) continue;
        // Worked out afresh from the finger each time, so the rubber band's resistance does not
        // add up over events.
        position[axis] = std::clamp(wanted[axis], limits.min[axis], limits.max[axis]);
        if (_elastic) position[axis] += RubberBand(wanted[axis] - position[axis], Viewport()->Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    // Emptied before the event, which thus fires once per drag and finds IsDragging false.
    if (std::exchange(_drag, std::nullopt)) onEndDrag();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // During a drag the wheel is swallowed without effect; a view that cannot scroll returns
    // false, and the wheel goes on to its parents.
    if (!TakesDrags() || _drag) return TakesDrags();
    // A view that only goes sideways turns with an ordinary wheel too: one notch up moves the
    // content 110 to the right.
    if (!_vertical) notches.x -= notches.y;
    _velocity = {0, 0};
    _wheelTravel -= notches * WheelStep;
    onBeginDrag();
    onEndDrag();
    return true;
}

void ScrollView::LateUpdate() {
    if (!_content || Owner()->LocalToWorld().Determinant() == 0) return;
    const float seconds = Time::UnscaledDelta();
    if (!_drag) {
        Coast(seconds);
    } else if (seconds > 0) {
        const Vec2 position = _content->AnchoredPosition();
        const Vec2 velocity = (position - std::exchange(_drag->lastPosition, position)) / seconds;
        // Smoothed over frames, so that one uneven frame does not decide the fling. At 60 frames a
        // second, about 66% of the old value stays; a finger held still lets it fade.
        _velocity = Lerp(velocity, _velocity, std::exp(-VelocityMemory * seconds));
    }
    const std::array now{_content->AnchoredPosition(), _content->Size(), Viewport()->Size()};
    if (std::exchange(_reported, now) != now) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect limits = Limits();
    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        float& at = position[axis];
        float& speed = _velocity[axis];
        float& travel = _wheelTravel[axis];
        if (!Scrolls(axis)) {
            speed = travel = 0;
            continue;
        }
        const auto within = [&](float value) { return std::clamp(value, limits.min[axis], limits.max[axis]); };
        if (travel != 0) {
            const float left = std::abs(travel) < RestingDistance ? 0 : travel * std::exp(-WheelEase * seconds);
            // Covers a share of the travel: of 110, a sixtieth of a second moves about 28.5 and
            // leaves 81.5. Hitting an end drops the rest.
            const float wanted = at + travel - left;
            at = within(wanted);
            travel = at == wanted ? left : 0;
        }

        // Powers of the elapsed time make the slowing independent of the frame rate. Past an end,
        // speed dies much faster, so that the spring wins.
        speed *= at == within(at) ? std::pow(_decelerationRate, seconds) : std::exp(-OvershootDrag * seconds);
        if (std::abs(speed) < RestingSpeed) speed = 0;
        at += speed * seconds;
        const float beyond = _elastic ? (at - within(at)) * std::exp(-SpringEase * seconds) : 0;
        // Must come before the clamp below, after which the overshoot can no longer be seen.
        if (!_elastic && at != within(at)) speed = 0;
        at = within(at) + (std::abs(beyond) < RestingDistance ? 0 : beyond);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    StopMovement();
    // The router skips disabled handlers, so the drag has to be ended here for onEndDrag to be
    // heard.
    OnEndDrag({});
}

void ScrollView::PaintBefore(Painter& painter, const CanvasState& /*state*/) {
    painter.PushClip(Bounds());
}
void ScrollView::PaintAfter(Painter& painter, const CanvasState& /*state*/) {
    painter.PopClip();
}

}  // namespace Engine
