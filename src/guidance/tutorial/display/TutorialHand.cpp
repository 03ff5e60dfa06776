#include "guidance/tutorial/display/TutorialHand.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TutorialHand);
REGISTER_COMPONENT(TutorialWaitIndicator);

void TutorialHand::SetGesture(TutorialHandGesture gesture) {
    _currentGesture = gesture;
    _animator->SetInteger(ANIM_STATE, static_cast<int>(gesture));
}

void TutorialHand::SetPosition(Vec2 position, Vec2 dragTarget) {
    _actualPosition = position;
    _dragTargetPosition = dragTarget;
    Owner()->SetPosition(position);
    // Near the bottom of the screen there is only room to reach in from above.
    constexpr float LowestUpright = -320;
    Owner()->SetLocalScale({1, Owner()->LocalPosition().y < LowestUpright ? -1.0f : 1.0f});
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
