#include "guidance/tutorial/display/TutorialHand.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TutorialHand);
REGISTER_COMPONENT(TutorialWaitIndicator);

void TutorialHand::SetGesture(TutorialHandGesture gesture) {
    _currentGesture = gesture;
    _animator->SetInteger(ANIM_STATE, static_cast<int>(gesture));
}

void TutorialHand::SetPosition(Vec2 position, Vec2 dragTarget, std::optional<bool> fromAbove) {
    _actualPosition = position;
    _dragTargetPosition = dragTarget;
    Owner()->SetPosition(position);
    Owner()->SetLocalScale({1, fromAbove.value_or(ReachesFromAbove(position)) ? -1.0f : 1.0f});
}

bool TutorialHand::ReachesFromAbove(Vec2 position) const {
    constexpr float LowestUpright = -320;
    const Ref<GameObject> parent = Owner()->Parent();
    return (parent ? parent->InverseTransformPoint(position) : position).y < LowestUpright;
}

std::vector<Rect> TutorialHand::Reach() const {
    const bool fromAbove = Owner()->LocalScale().y < 0;
    return {CoverAt(_actualPosition, fromAbove), CoverAt(_dragTargetPosition, fromAbove)};
}

Rect TutorialHand::CoverAt(Vec2 position, bool fromAbove) const {
    // The glove at rest, with room for the gestures to move it about, so that the animation moves the hand nowhere.
    constexpr float Sway = 30;
    Rect rest{_glove->LocalRect().min - Sway, _glove->LocalRect().max + Sway};
    if (fromAbove != (Owner()->LocalScale().y < 0)) rest = {{rest.min.x, -rest.max.y}, {rest.max.x, -rest.min.y}};
    const Rect glove = Owner()->LocalToWorld().Bounds(rest);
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
    if (!_hideRoutine) _hideRoutine = StartRoutine(HideSoon());
}

Routine TutorialWaitIndicator::HideSoon() {
    co_await Seconds(SHOWN_DURATION);
    _animator->SetBool(ANIM_VISIBLE, false);
}

}  // namespace Fizzwick2
