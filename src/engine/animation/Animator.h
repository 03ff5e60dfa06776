#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a controller's states on its object and those below. A state begins inside the call that causes it, so its
/// first pose is never a frame late; its events come later, in the frame's animation phase.
///
/// Deactivating the object puts back what was moved and forgets the parameters. Those set while it is inactive wait.
class Animator final : public Component, private Animated {
public:
    Animator();
    ~Animator() override;

    const Asset<AnimatorController>& Controller() const { return _controller; }
    void SetController(Asset<AnimatorController> controller);

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Starts a state from its beginning, whatever its conditions are. Does nothing while disabled.
    void Play(const std::string& state);
    /// Empty before any has begun.
    std::string_view CurrentState() const;
    /// False once a state that does not loop has reached its end.
    bool IsPlaying() const { return _state && !_playhead.IsFinished(); }

    void SetSpeed(float speed) { _speed = speed; }
    /// Runs on while the game is paused. A controller can ask for that too.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    void Check() const override;

private:
    struct Bindings;
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };
    using State = AnimatorController::State;

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Begin();
    void Rewind();
    Parameter& Touch(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    void FollowTransitions();
    bool TryTransition(std::size_t index);
    void Enter(int state);
    void LeaveFor(int successor);
    void ApplyPose();
    bool AdvanceState(float& seconds);
    float SpeedOf(const State& state) const;

    Asset<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaled = false;

    std::shared_ptr<Bindings> _bindings;
    std::vector<Parameter> _parameters;
    std::vector<bool> _conditionHeld;  ///< For each transition, when it was last looked at. Empty until begun.
    std::optional<int> _state;
    Playhead _playhead;
    float _timeInState = 0;
    unsigned _changes = 0;  ///< Tells whether a call out changed the state under us.

    REFLECT(Animator, Component, _controller, _speed, _unscaled, SetTrigger, Play);
};

}  // namespace Engine
