/*
 * Lets one object glide after another. The target publishes each new position through its mirror;
 * the shadower stores it and sends an event to a machine of two states. Following moves the object
 * for FOLLOW_TIME, and Clamped puts it exactly on the stored position.
 */
#include "ui/widgets/UIShadower.h"

#include "framework/util/Assertion.h"

namespace Common {

REGISTER_COMPONENT(UIShadowerTarget);
REGISTER_COMPONENT(UIShadower);

void UIShadowerTarget::SetPositionTween(Vec2 position) {
    _positionMirror.Set(position);
    Owner()->SetPosition(position);
}

void UIShadower::Start() {
    Assertion::AssertNotNull(_target, "Target");
    _shadowerFsm.AddState("Clamped")
        .OnEnter([this] { Owner()->SetPosition(_targetPosition); })
        .AddTransition(TARGET_MOVED, "Following");
    // A move during a glide leads back into this state, so the new glide sets out from where the
    // object is now and takes the full time again.
    _shadowerFsm.AddState("Following")
        .OnEnter(this, &UIShadower::BeginFollowing)
        .OnUpdate(this, &UIShadower::Follow)
        .AddTransition(TARGET_MOVED, "Following")
        .AddTransition(FOLLOW_COMPLETE, "Clamped");
    // The machine runs before the subscription is made, so it is ready for the first position that
    // arrives.
    _shadowerFsm.Start("Clamped");

    _target->PositionMirror().Subscribe(this, [this](Vec2 position) {
        _targetPosition = position;
        _shadowerFsm.SendEvent(TARGET_MOVED);
    });
}

void UIShadower::BeginFollowing() {
    _transitionStartingPos = Owner()->Position();
    _stateTimer = 0;
}

void UIShadower::Follow() {
    _stateTimer += Time::Delta();
    // The last stretch is left to Clamped, which sets the exact position on entry.
    if (_stateTimer >= FOLLOW_TIME) return _shadowerFsm.SendEvent(FOLLOW_COMPLETE);
    // At 0.05 of 0.2 seconds the object is a quarter of the way from its fixed starting point.
    Owner()->SetPosition(Lerp(_transitionStartingPos, _targetPosition, _stateTimer / FOLLOW_TIME));
}

}  // namespace Common
