/*
 * Animates objects by passing elapsed time through an easing curve to a setter. Step is the clock
 * beneath every routine here, StepAndRest adds a closing frame, and Progress applies the curve.
 * Move and Arc build on these for straight and bent paths, taking the setter as a member pointer
 * so that world, local and anchored positions and scale share one body. Because Step checks the
 * target before each call, the functions it calls use the object without checking again.
 */
#include "framework/motion/Lerper.h"

#include <cmath>
#include <numbers>

namespace Quillbyte::Lerper {
namespace {

/// Hands `show` the share of the duration that has passed, and exactly 1 in its last frame.
Routine Step(Ref<Object> target, float duration, std::function<void(float)> show) {
    // With a duration of 0.5 and frames of 0.2 s this shows 0, 0.4 and 0.8, and the line after the
    // loop shows 1. A duration of zero skips the loop and its division. The target is tested again
    // after each wait, as it may have been destroyed meanwhile.
    for (float elapsed = 0; elapsed < duration && target;) {
        show(elapsed / duration);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (target) show(1);
}

/// The same, and then a frame in which the end is seen.
Routine StepAndRest(Ref<Object> target, float duration, std::function<void(float)> show) {
    co_await Step(target, duration, std::move(show));
    if (target) co_await NextFrame();
}

// The end is returned as exactly 1 without asking the curve, so rounding, as in the power of
// EaseOutExp, cannot leave a move short.
float Progress(Curve curve, float time) {
    return time < 1 ? std::clamp(Evaluate(curve, time), 0.0f, 1.0f) : 1;
}

using Setter = void (GameObject::*)(Vec2);

Routine Move(Ref<GameObject> object, Setter place, Waypoint start, Waypoint end, float duration, Curve curve,
             OffsetCurve offsetCurve) {
    // The waypoints are asked every frame, so a move follows ends that are themselves moving. The
    // lambda is mutable because asking updates their stored position.
    return StepAndRest(object, duration, [=](float time) mutable {
        // The offset takes raw time, not eased progress, and is dropped at the end so that the
        // object lands on its end point.
        const float offset = offsetCurve && time < 1 ? offsetCurve(time) : 0;
        std::invoke(place, *object, glm::mix(start.Position(), end.Position(), Progress(curve, time)) + offset);
    });
}

// A quadratic Bezier curve, found by mixing along both legs and then between the results. From (0,
// 0) to (4, 0) with control point (2, 2), halfway mixes (1, 1) and (3, 1) into (2, 1), so the arc
// reaches half the control point's height.
Routine Arc(Ref<GameObject> object, Setter place, Vec2 start, Vec2 end, float duration, Curve curve, Bend bend) {
    return Step(object, duration, [=, control = bend.ControlPoint(start, end)](float time) {
        const float along = Progress(curve, time);
        std::invoke(place, *object, glm::mix(glm::mix(start, control, along), glm::mix(control, end, along), along));
    });
}

}  // namespace

// Does not clamp, so callers keep time within 0 to 1. Linear takes the default case.
float Evaluate(Curve type, float time) {
    constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
    switch (type) {
        case Curve::SmoothStep: return time * time * (3 - 2 * time);
        case Curve::SmootherStep: return time * time * time * (time * (6 * time - 15) + 10);
        case Curve::EaseInSine: return 1 - std::cos(time * QuarterTurn);
        case Curve::EaseOutSine: return std::sin(time * QuarterTurn);
        case Curve::EaseInExp: return time * time * time;
        case Curve::EaseOutExp: return std::pow(time, 0.333f);
        default: return time;
    }
}

Vec2 Waypoint::Position() {
    // Refreshes the stored position while the object lives. After that the last one read is
    // returned.
    if (_object) _position = _object->Position();
    return _position;
}

Routine Lerping(Ref<Object> target, float duration, Curve curve, std::function<void(float)> show) {
    return StepAndRest(std::move(target), duration, [curve, show](float time) { show(Progress(curve, time)); });
}

Routine LerpingPosition(Ref<GameObject> object, Waypoint start, Waypoint end, float duration, Curve curve,
                        OffsetCurve offsetCurve) {
    return Move(object, &GameObject::SetPosition, start, end, duration, curve, std::move(offsetCurve));
}

Routine LerpingLocalPosition(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve,
                             OffsetCurve offsetCurve) {
    return Move(object, &GameObject::SetLocalPosition, start, end, duration, curve, std::move(offsetCurve));
}

Routine LerpingAnchoredPosition(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve,
                                OffsetCurve offsetCurve) {
    return Move(object, &GameObject::SetAnchoredPosition, start, end, duration, curve, std::move(offsetCurve));
}

Routine LerpingRotation(Ref<GameObject> object, float start, float end, float duration, Curve curve) {
    return Lerping(object, duration, curve,
                   [=](float progress) { object->SetLocalRotation(std::lerp(start, end, progress)); });
}

Routine LerpingScale(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve) {
    return Move(object, &GameObject::SetLocalScale, start, end, duration, curve, {});
}

Vec2 Bend::ControlPoint(Vec2 start, Vec2 end) const {
    const Vec2 foot = glm::mix(start, end, std::clamp(heightInterpolation, 0.0f, 1.0f));
    // The default bend from (0, 0) to (4, 0) has its foot at (2, 0) and a rest of (2, 0), which a
    // quarter turn puts at control point (2, 2). A foot at the very end leaves no rest and so no
    // bulge.
    const Vec2 rest = end - foot;
    // A leftward move needs the opposite turn to bulge the same way. A vertical move counts as
    // leftward, so with direction 1 and positive intensity an upward one bulges right.
    const bool turnsAnticlockwise = heightDirection == (start.x < end.x ? 1 : -1);
    return foot + (turnsAnticlockwise ? intensity : -intensity) * Vec2(-rest.y, rest.x);
}

Routine LerpingBezierCurve(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve, Bend bend) {
    return Arc(object, &GameObject::SetPosition, start, end, duration, curve, bend);
}

Routine LerpingBezierCurveLocal(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Bend bend) {
    return Arc(object, &GameObject::SetLocalPosition, start, end, duration, Curve::Linear, bend);
}

Routine LerpingGraph(Ref<GameObject> object, std::function<float(float)> graph, float duration) {
    // The origin is read at the call, so the object must exist then. Time is scaled back to
    // seconds: halfway through 2 s the object is 1 unit right and graph(1) above the origin.
    return StepAndRest(object, duration, [=, origin = object->Position()](float time) {
        object->SetPosition(origin + Vec2(time * duration, graph(time * duration)));
    });
}

}  // namespace Quillbyte::Lerper
