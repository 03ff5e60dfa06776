#pragma once

#include "framework/Prelude.h"
#include "framework/fsm/Fsm.h"

namespace Common {

/// An object that others trail.
class UIShadowerTarget : public Component {
public:
    const Reactive<Vec2>& PositionMirror() const { return _positionMirror; }
    /// Jumps to a place in the world; its shadowers glide after it.
    void SetPositionTween(Vec2 position);

private:
    Reactive<Vec2> _positionMirror;

    REFLECT(UIShadowerTarget, Component);
};

/// Glides to wherever its target went.
class UIShadower : public Component {
    static constexpr float FOLLOW_TIME = 0.2f;
    static constexpr std::string_view TARGET_MOVED = "TargetMoved";
    static constexpr std::string_view FOLLOW_COMPLETE = "FollowComplete";

    void Start() override;
    void Update() override { _shadowerFsm.Update(); }
    void BeginFollowing();
    void Follow();

    Ref<UIShadowerTarget> _target;
    Vec2 _targetPosition;
    Vec2 _transitionStartingPos;
    float _stateTimer = 0;
    Fsm _shadowerFsm{"ShadowerFsm"};

    REFLECT(UIShadower, Component, _target);
};

}  // namespace Common
