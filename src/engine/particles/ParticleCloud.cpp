/*
 * Simulates and draws the particles of one effect. Emit gives birth to them, and Stream feeds Emit
 * from a rate; Advance ages, moves and removes them; Paint derives their look from what is stored
 * and changes nothing. The effect is passed in on each call rather than kept, and a particle holds
 * its sprite as an index, so a cloud must go on being used with the same effect.
 */
#include "engine/particles/ParticleCloud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Painter.h"

namespace Engine {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float GoldenAngle = Turn / (1 + std::numbers::phi_v<float>);
constexpr float SwaysPerSecond = 0.6f;

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Reads evenly spaced keys at a `share` from 0 to 1. Three keys at 0.75 give place 1.5, halfway
// between keys 1 and 2. At 1 the next index is held to the last key.
template <class T>
T OverLife(const std::vector<T>& keys, float share, T otherwise) {
    if (keys.empty()) return otherwise;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleCloud::Emit(const ParticleEffect& effect, int count, const Affine& place, Color tint) {
    // Pick takes a remainder by the number of sprites, which must not be 0.
    if (effect.sprites.empty()) return;
    _particles.reserve(std::max(effect.limit, 0));
    const float scale = std::min(glm::length(place.x), glm::length(place.y));
    // At or over the limit the count is 0 or less, and nothing is born.
    for (count = std::min(count, effect.limit - Count()); count > 0; --count) {
        const Vec2 offset = DrawPlace(effect);
        // A particle born right in the middle has no outward direction, so it takes one from the
        // fan.
        const float heading = effect.outward && offset != Vec2()
                                  ? std::atan2(offset.y, offset.x)
                                  : glm::radians(effect.direction + effect.spread * Draw({-0.5f, 0.5f}));
        const Vec2 velocity = Heading(heading) * Draw(effect.speed);
        _particles.push_back({
            .position = place * (effect.at + offset),
            .velocity = place.Direction(velocity),
            .color = effect.colors.empty() ? tint : tint * effect.colors[Pick(effect.colors.size())],
            .age = 0,
            .life = std::max(Draw(effect.life), 1e-3f),
            .size = Draw(effect.size) * scale,
            .angle = glm::radians(Draw(effect.angle)),
            .spin = glm::radians(Draw(effect.spin)),
            .phase = Draw({0, Turn}),
            .sprite = Pick(effect.sprites.size()),
        });
    }
}

void ParticleCloud::Stream(const ParticleEffect& effect, float seconds, const Affine& place, Color tint) {
    // At 25 a second, a step of 0.05 owes 1.25: one is due and 0.25 waits. Births that the limit
    // turns away are not owed again.
    _owed += effect.rate * seconds;
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(effect, due, place, tint);
}

void ParticleCloud::Advance(const ParticleEffect& effect, float seconds, Vec2 down) {
    // The exponential makes drag alike for any split of time: two steps of 0.05 slow as much as
    // one of 0.1.
    const float kept = std::exp(-effect.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * effect.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleCloud::Paint(const ParticleEffect& effect, Painter& painter, const Affine& toWorld, Color tint) const {
    if (toWorld.Determinant() == 0) return;
    // An emitter that is stretched spreads its particles further, but does not squash them.
    const Vec2 stretch(glm::length(toWorld.x), glm::length(toWorld.y));
    // A stretch of (3, 1) gives (1/3, 1), so that both axes have length 1 once `toWorld` is
    // applied.
    const Affine unstretch = Affine::From({0, 0}, 0, std::min(stretch.x, stretch.y) / stretch);
    Brush brush{.material = effect.material};
    for (const Particle& particle : _particles) {
        const Sprite* sprite = effect.sprites[particle.sprite].get();
        if (!sprite) continue;
        const float share = particle.age / particle.life;
        const float scale = particle.size * OverLife(effect.sizeOverLife, share, 1.f) / sprite->Size().x;
        float angle = particle.angle + particle.spin * particle.age;
        // Moving up adds 0; moving right adds -90 degrees, which turns the sprite's top to the
        // right.
        if (effect.align) angle += std::atan2(-particle.velocity.x, particle.velocity.y);
        const float flatten = effect.flutter != 0 ? std::cos(particle.phase + Turn * effect.flutter * particle.age) : 1;
        const float sway = effect.sway * share * std::sin(particle.phase + Turn * SwaysPerSecond * particle.age);

        const Vec2 across = Heading(angle) * scale;
        Affine shape = unstretch * Affine{across, Vec2(-across.y, across.x) * flatten};
        // Set after the unstretching, so that positions still spread with the emitter. Sway is
        // added only here and never feeds back into the motion.
        shape.origin = particle.position + Vec2(sway, 0);
        painter.SetTransform(toWorld * shape);
        brush.color = tint * particle.color * OverLife(effect.colorOverLife, share, Color::White());
        brush.color.a *= OverLife(effect.alphaOverLife, share, 1.f);
        painter.Draw(*sprite, brush);
    }
}

float ParticleCloud::Draw(Span span) {
    return std::lerp(span.min, span.max, std::generate_canonical<float, 24>(_random));
}

Vec2 ParticleCloud::DrawPlace(const ParticleEffect& effect) {
    if (effect.shape == EmitterShape::Box) return effect.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // The root fills the disc evenly: a draw of 0.25 gives half the radius, within which lies a
    // quarter of the area.
    const float radius = effect.shape == EmitterShape::Ring ? 1 : std::sqrt(Draw({0, 1}));
    // Steps of the golden angle go evenly all round, where chance would leave clumps and gaps.
    _bearing = std::fmod(_bearing + GoldenAngle + Draw({-0.1f, 0.1f}), Turn);
    return Heading(_bearing) * radius * effect.area / 2.f;
}

}  // namespace Engine
