#pragma once

#include "engine/animation/Animator.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The chest on stage. Light wheels behind it until it first moves.
class ChestAnimation : public Component {
public:
    void Rise() { Act("rise"); }
    void Slam() { Act("slam"); }
    void Shake() { Act("shake"); }
    void PopUp() { Act("popup"); }
    void Exit() { _animator->SetTrigger("exit"); }

private:
    void Update() override;
    void Act(const std::string& trigger);

    Ref<Animator> _animator;
    Ref<GameObject> _lightRays;
    float _rotationSpeed = -30;

    REFLECT(ChestAnimation, Component, _animator, _lightRays, _rotationSpeed);
};

}  // namespace Fizzwick2
