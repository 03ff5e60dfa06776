#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"
#include "framework/motion/Curve.h"

namespace Fizzwick2 {

/// A coin, gem or other icon on its way to where it is counted. Its template is fx/resource_icon.
class ResourceAnimationObject : public Component {
public:
    void SetSprite(Asset<Sprite> sprite) { _icon->SetSprite(std::move(sprite)); }
    void SetRotating(bool rotating, bool randomize = false);
    /// In for a direction of 1, and out for any other.
    void Fade(float duration, Curve curve, int direction) { StartRoutine(Fading(duration, curve, direction == 1)); }
    /// Leaves the mana trail alone: only the fades hide it, and a fade in brings back a trail that was showing.
    void SetManaParticlesActive(bool) {}

private:
    void Update() override;
    Routine Fading(float duration, Curve curve, bool in);

    Ref<SpriteRenderer> _icon;
    Ref<GameObject> _manaParticles;
    float _rotationSpeed = 315;
    bool _rotating = false;

    REFLECT(ResourceAnimationObject, Component, _icon, _manaParticles);
};

}  // namespace Fizzwick2
