#pragma once

#include "engine/animation/Keyframes.h"
#include "framework/Prelude.h"

namespace Common {

struct CurvedTween2DData {
    /// The share of each axis's distance that is covered, by the share of the duration that has passed.
    AnimationCurve xAnimationCurve;
    AnimationCurve yAnimationCurve;
    float duration = 0;

    REFLECT_RECORD(CurvedTween2DData, xAnimationCurve, yAnimationCurve, duration);
};

/// Moves its object through the world along one curve for x and another for y. A new move does not stop an old one.
class CurvedTween2D : public Component {
public:
    const CurvedTween2DData& GetCurve() const { return _defaultCurves; }
    void SetCurve(CurvedTween2DData curves) { _defaultCurves = std::move(curves); }

    void MoveTo(Vec2 targetPosition) { Move(Owner()->Position(), targetPosition); }
    void Move(Vec2 start, Vec2 end) { Move(start, end, _defaultCurves.duration); }
    void Move(Vec2 start, Vec2 end, float duration) { StartRoutine(MoveRoutine(start, end, duration)); }
    /// Puts the object at the end of a running move, without raising onAnimationEnd.
    void Skip();

    Event<> onAnimationEnd;

private:
    Routine MoveRoutine(Vec2 start, Vec2 end, float duration);

    CurvedTween2DData _defaultCurves;
    Vec2 _targetPosition{0, 0};
    bool _isAnimating = false;

    REFLECT(CurvedTween2D, Component, _defaultCurves);
};

}  // namespace Common
