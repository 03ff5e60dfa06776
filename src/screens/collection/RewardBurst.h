#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Prefab.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A handful of icons that burst from a point and then fly to the counter they add to.
class RewardBurst : public Component {
public:
    /// Clears the last handful, and makes a new one at a place in the world.
    std::vector<Ref<GameObject>> Spawn(int count, Vec2 from);
    /// Sends them off one after another. Resolves when the first arrives, and never if they are cleared before.
    Promise Launch(Vec2 to);
    void Clear();
    /// From the first icon's launch to the last one's.
    float LaunchSeconds() const { return _spawnGap * static_cast<float>(Owner()->ChildCount() - 1); }

private:
    Routine Fly(Ref<GameObject> icon, float launchTime, Vec2 to, Deferred arrived);

    Asset<Prefab> _iconTemplate;
    Span _disperseMagnitude{0.5f, 1};  ///< In world units.
    Span _direction{0, 360};
    float _disperseTime = 0.4f;
    float _maxDelay = 0;  ///< An icon may start this late, and then bursts faster.
    float _spawnGap = 0.005f;
    float _flightTime = 0.25f;

    REFLECT(RewardBurst, Component, _iconTemplate, _disperseMagnitude, _direction, _disperseTime, _maxDelay, _spawnGap,
            _flightTime);
};

}  // namespace Fizzwick2
