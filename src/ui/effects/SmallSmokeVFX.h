#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Puffs of smoke that keep drifting away from its object, each in a new direction.
class SmallSmokeVFX : public Component {
    void Start() override { StartRoutine(Cycling()); }
    Routine Cycling();
    Routine Puffing(Ref<SpriteRenderer> puff);

    std::vector<Ref<SpriteRenderer>> _smokeRenderers;
    std::vector<Ref<GameObject>> _containerTransforms;  ///< The puffs' parents, which are turned.

    REFLECT(SmallSmokeVFX, Component, _smokeRenderers, _containerTransforms);
};

}  // namespace Fizzwick2
