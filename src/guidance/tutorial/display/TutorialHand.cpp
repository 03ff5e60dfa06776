/*
 * Places the tutorial hand, mirrors it to reach in from a chosen side and moves it along a drag; a
 * separate indicator shows for a short time and hides again. SetPosition stores both ends of the
 * drag, but keeps the reach only as the signs of the object's scale, which Reach and CoverAt read
 * back. A drag moves the object and leaves the stored start alone, so that ResetDragAnimation can
 * return to it.
 */
#include "guidance/tutorial/display/TutorialHand.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TutorialHand);
REGISTER_COMPONENT(TutorialWaitIndicator);

void TutorialHand::SetGesture(TutorialHandGesture gesture) {
    _currentGesture = gesture;
    _animator->SetInteger(ANIM_STATE, static_cast<int>(gesture));
}

void TutorialHand::SetPosition(Vec2 position, Vec2 dragTarget, std::optional<HandReach> reach) {
    _actualPosition = position;
    _dragTargetPosition = dragTarget;
    const HandReach how = reach.value_or(HandReach{.fromAbove = ReachesFromAbove(position)});
    Owner()->SetPosition(position);
    Owner()->SetLocalScale({how.fromLeft ? -1.0f : 1.0f, how.fromAbove ? -1.0f : 1.0f});
}

bool TutorialHand::ReachesFromAbove(Vec2 position) const {
    // In the parent's units: a y of -400 gives true, while -320 itself gives false.
    constexpr float LowestUpright = -320;
    const Ref<GameObject> parent = Owner()->Parent();
    return (parent ? parent->InverseTransformPoint(position) : position).y < LowestUpright;
}

std::vector<Rect> TutorialHand::Reach() const {
    const HandReach reach{.fromAbove = Owner()->LocalScale().y < 0, .fromLeft = Owner()->LocalScale().x < 0};
    return {CoverAt(_actualPosition, reach), CoverAt(_dragTargetPosition, reach)};
}

Rect TutorialHand::CoverAt(Vec2 position, HandReach reach) const {
    // The glove at rest and where the gestures move it to, away from the finger's tip, so that the animation moves
    // the hand nowhere else.
    const Vec2 farthestSway{22, -35};
    constexpr float Slack = 2;
    const Rect atRest = _glove->LocalRect();
    Rect rest = atRest.Union({atRest.min + farthestSway, atRest.max + farthestSway});
    rest = {rest.min - Slack, rest.max + Slack};
    if (_ripple && _currentGesture != TutorialHandGesture::Pointing) {
        constexpr float RippleGrowth = 1.2f;  // How far the ring spreads before it fades.
        rest = rest.Union({_ripple->LocalRect().min * RippleGrowth, _ripple->LocalRect().max * RippleGrowth});
    }
    // As the hand is turned now, the glove is turned by its scale already.
    if (reach.fromAbove != (Owner()->LocalScale().y < 0)) rest = {{rest.min.x, -rest.max.y}, {rest.max.x, -rest.min.y}};
    // Mirroring negates the ends and swaps them, so that min stays below max: from -10 to 30
    // becomes from -30 to 10.
    if (reach.fromLeft != (Owner()->LocalScale().x < 0)) rest = {{-rest.max.x, rest.min.y}, {-rest.min.x, rest.max.y}};
    const Rect glove = Owner()->LocalToWorld().Bounds(rest);
    // Measured from where the object is now, since a drag may have carried it away from
    // _actualPosition.
    const Vec2 shift = position - Owner()->Position();
    return {glove.min + shift, glove.max + shift};
}

void TutorialHand::StartDragAnimation(float duration) {
    if (_currentGesture == TutorialHandGesture::TapAndHold) RestartRoutine(_dragRoutine, Drag(duration));
}

void TutorialHand::ResetDragAnimation() {
    _dragRoutine.Stop();
    Owner()->SetPosition(_actualPosition);
}

Routine TutorialHand::Drag(float duration) {
    // A duration of 0 skips the loop, so the division below never sees it.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDelta();
        Owner()->SetPosition(Lerp(_actualPosition, _dragTargetPosition, _dragCurve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
}

void TutorialWaitIndicator::Show() {
    Owner()->SetActive(true);
    _animator->SetBool(ANIM_VISIBLE, true);
}

void TutorialWaitIndicator::StartHideTimer() {
    // While the timer runs, further calls do not extend it.
    if (!_hideRoutine) _hideRoutine = StartRoutine(HideSoon());
}

Routine TutorialWaitIndicator::HideSoon() {
    co_await Seconds(SHOWN_DURATION);
    // Clears only the animator's flag; Close is what deactivates the object.
    _animator->SetBool(ANIM_VISIBLE, false);
}

}  // namespace Fizzwick2
