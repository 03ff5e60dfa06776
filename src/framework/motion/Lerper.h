#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "framework/motion/Curve.h"

/// Routines that move, turn, scale and fade something over scaled time. Start one, or await it:
///
///     co_await Lerper::LerpingScale(coin, {0, 0}, {1, 1}, 0.2f, Curve::EaseOutSine);
///
/// Each shows its start value at once and its exact end value last, and ends a frame after that (the bends end in
/// that same frame). If its target is destroyed, it just ends.
namespace Quillbyte::Lerper {

inline const Color whiteClear{1, 1, 1, 0};
inline const Color blackTranslucent{0, 0, 0, 0.5f};

/// Added to both axes of a position, by the share of the duration that has passed.
using OffsetCurve = std::function<float(float)>;

/// The shape's value at a time from 0 to 1.
float Evaluate(Curve type, float time);

/// What all the others are made of: hands `show` the eased progress each frame for as long as `target` lives.
Routine Lerping(Ref<Object> target, float duration, Curve curve, std::function<void(float)> show);

/// One end of a move: a fixed point in the world, or wherever an object is at each moment.
class Waypoint {
public:
    Waypoint(float x, float y) : _position(x, y) {}
    Waypoint(Vec2 position) : _position(position) {}
    Waypoint(Ref<GameObject> object) : _object(std::move(object)) { Position(); }

    /// Where a destroyed object last was.
    Vec2 Position();

private:
    Ref<GameObject> _object;
    Vec2 _position{};
};

Routine LerpingPosition(Ref<GameObject> object, Waypoint start, Waypoint end, float duration,
                        Curve curve = Curve::Linear, OffsetCurve offsetCurve = {});
Routine LerpingLocalPosition(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve = Curve::Linear,
                             OffsetCurve offsetCurve = {});
Routine LerpingAnchoredPosition(Ref<GameObject> object, Vec2 start, Vec2 end, float duration,
                                Curve curve = Curve::Linear, OffsetCurve offsetCurve = {});
/// In degrees, so 0 to 350 turns the long way.
Routine LerpingRotation(Ref<GameObject> object, float start, float end, float duration, Curve curve = Curve::Linear);
Routine LerpingScale(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve = Curve::Linear);

/// Fades anything that has SetColor.
template <class Graphic>
Routine LerpingColor(Ref<Graphic> graphic, Color start, Color end, float duration, Curve curve = Curve::Linear) {
    return Lerping(graphic, duration, curve, [=](float progress) { graphic->SetColor(Lerp(start, end, progress)); });
}

/// The shape of an arc between two points.
struct Bend {
    /// Scales the arc's height.
    float intensity = 1;
    /// 1 bulges upwards and -1 downwards, whichever way the move goes.
    int heightDirection = 1;
    /// Where along the straight line the bulge stands. Its height is the rest of that line.
    float heightInterpolation = 0.5f;

    Vec2 ControlPoint(Vec2 start, Vec2 end) const;
};

Routine LerpingBezierCurve(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Curve curve = Curve::Linear,
                           Bend bend = {});
Routine LerpingBezierCurveLocal(Ref<GameObject> object, Vec2 start, Vec2 end, float duration, Bend bend = {});

/// Moves an object along the graph of a function of time, from where it stands, one unit to the right each second.
Routine LerpingGraph(Ref<GameObject> object, std::function<float(float)> graph, float duration);

}  // namespace Quillbyte::Lerper
