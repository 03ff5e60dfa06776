#pragma once

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A pooled icon that pops up where a goal was advanced, and flies to the goal bar.
class GoalIndicatorVFX : public Component {
public:
    void Animate(Asset<Sprite> sprite, Vec2 destination, std::function<void()> onArrival);

private:
    Routine Animating(Vec2 destination, std::function<void()> onArrival);

    Ref<SpriteRenderer> _spriteRenderer;

    REFLECT(GoalIndicatorVFX, Component, _spriteRenderer);
};

}  // namespace Fizzwick2
