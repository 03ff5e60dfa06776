#pragma once

namespace Engine {

class Component;

/// The side of a component that is moved on in the frame's animation phase, whether or not anything is drawn.
class Animated {
protected:
    ~Animated() = default;

    /// From OnEnable: has Animate called every frame until the component is disabled.
    void StartAnimating(Component& self);
    virtual void Animate() = 0;

private:
    friend class AnimationSystem;
    bool _listed = false;
};

}  // namespace Engine
