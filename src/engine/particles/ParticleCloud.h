#pragma once

#include <random>
#include <vector>

#include "engine/particles/ParticleEffect.h"

namespace Engine {

class Painter;

/// The living particles of one effect. It has a generator of its own, so that effects never shift the game's luck.
class ParticleCloud {
public:
    explicit ParticleCloud(unsigned seed) : _random(seed) {}

    /// `place` takes the emitter's grid units to those in which the particles live.
    void Emit(const ParticleEffect& effect, int count, const Affine& place, Color tint);
    /// Emits the effect's rate for so long, carrying fractions of a particle over.
    void Stream(const ParticleEffect& effect, float seconds, const Affine& place, Color tint);
    /// `down` is gravity's direction where the particles live.
    void Advance(const ParticleEffect& effect, float seconds, Vec2 down);
    void Paint(const ParticleEffect& effect, Painter& painter, const Affine& toWorld, Color tint) const;

    void Clear() { _particles.clear(); }
    int Count() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age, life, size, angle, spin, phase;
        size_t sprite;
    };

    float Draw(Span span);
    size_t Pick(size_t count) { return _random() % count; }
    Vec2 DrawPlace(const ParticleEffect& effect);

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    float _owed = 0;
    float _bearing = Draw({0, 6});  // Radians: where round the shape the last particle was born.
};

}  // namespace Engine
