#pragma once

#include <vector>

#include "engine/particles/ParticleCloud.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Emits one or several effects together, later ones drawn over earlier ones. In the world it sorts like any
/// renderer; under a canvas it takes its place among the graphics. Disabling it clears its particles.
class ParticleSystem : public Renderer {
public:
    /// Starts a round from the beginning, keeping the particles that are alive. A loop that is running just goes on.
    void Play();
    /// Emits no more; those that are alive live out their time.
    void Stop() { _emitting = false; }
    void Clear();
    bool IsEmitting() const { return _emitting; }
    bool IsPlaying() const { return _emitting || ParticleCount() > 0; }
    int ParticleCount() const;

    /// Tints the particles that are born from now on.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    float StartDelay() const { return _startDelay; }

    bool IsInCanvas() const { return _inCanvas; }
    bool IsSeenBy(const Camera& camera) const override { return !_inCanvas && Renderer::IsSeenBy(camera); }
    void Paint(Painter& painter) override;
    void Paint(Painter& painter, const Affine& emitterToWorld, Color tint) const;
    void Check() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void FindHost();
    void Advance(float seconds);
    void Emit(const ParticleEffect& effect, ParticleCloud& cloud, float from, float to) const;
    Affine EmitterToWorld() const;

    std::vector<ParticleEffect> _effects;
    Color _startColor;
    float _startDelay = 0;
    float _duration = 1;  // Of a round.
    bool _loop = false;
    bool _prewarm = false;  // Starts as if it had been running for a while.
    bool _playOnEnable = true;
    bool _worldSpace = false;  // Particles stay behind when the object moves.
    bool _unscaled = false;
    bool _destroyWhenDone = false;

    std::vector<ParticleCloud> _clouds;  // One for each effect.
    float _time = 0;
    bool _emitting = false;
    bool _inCanvas = false;
    std::uint64_t _revision = 0;

    REFLECT(ParticleSystem, Renderer, _effects, _startColor, _startDelay, _duration, _loop, _prewarm, _playOnEnable,
            _worldSpace, _unscaled, _destroyWhenDone, Play, Stop, Clear);
};

}  // namespace Engine
