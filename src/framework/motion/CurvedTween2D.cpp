/*
 * Drives an object along separate x and y curves, one step a frame, with a flag and a target that
 * let Skip finish the latest move early.
 */
#include "framework/motion/CurvedTween2D.h"

namespace Common {

REGISTER_COMPONENT(CurvedTween2D);

Routine CurvedTween2D::MoveRoutine(Vec2 start, Vec2 end, float duration) {
    _isAnimating = true;
    _targetPosition = end;
    for (float elapsed = 0; elapsed < duration;) {
        const float time = elapsed / duration;
        // If the curves give 0.5 and 0.25, a move from (0, 0) to (10, 4) stands at (5, 1).
        const Vec2 share(_defaultCurves.xAnimationCurve.Evaluate(time), _defaultCurves.yAnimationCurve.Evaluate(time));
        Owner()->SetPosition(start + (end - start) * share);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Lands exactly on the end whatever the curves' last values are. A duration of zero comes
    // straight here.
    Owner()->SetPosition(end);
    onAnimationEnd();
    co_await NextFrame();
    _isAnimating = false;
}

void CurvedTween2D::Skip() {
    // The flag is cleared here because a stopped routine never reaches its own last line.
    if (!std::exchange(_isAnimating, false)) return;
    StopAllRoutines();
    Owner()->SetPosition(_targetPosition);
}

}  // namespace Common
