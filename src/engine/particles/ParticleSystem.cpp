/*
 * Runs the clouds of one object's effects on a shared clock. Play sets the clock and makes any
 * missing clouds; LateUpdate cuts the frame into short steps; each Advance moves the living
 * particles, then emits what falls due in that step. Clouds and effects are matched by index. In
 * the world the system paints itself as a renderer, while under a canvas a ParticleGraphic on the
 * same object paints it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float LongestStep = 1 / 20.f;  // A long frame is split, so that it looks as several short ones would.
// Seconds. A longer frame is cut to this, which bounds the work at about 40 steps.
constexpr float MostCatchUp = 2;

/// Gives each cloud of a run a different seed, the same ones in every run.
struct ParticleSeeds {
    // Left at the library's default seed, so a cloud's seed depends on the order in which clouds
    // are made.
    std::mt19937 next;
};

}  // namespace

/// Stands in a canvas for the particle systems on its object.
class ParticleGraphic : public Graphic {
    void Draw(Painter& painter, const Affine& toWorld, const Brush& brush) override {
        for (const auto& component : Owner()->Components()) {
            const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
            if (system && system->IsInCanvas()) system->Paint(painter, toWorld, brush.color);
        }
    }

    REFLECT(ParticleGraphic, Graphic);
};

REGISTER_COMPONENT(ParticleGraphic);
REGISTER_COMPONENT(ParticleSystem);

Span Span::FromNode(const Node& node) {
    const Vec2 ends = ReadVec2(node);
    return {ends.x, ends.y};
}

void ParticleSystem::Play() {
    if (_loop && _emitting) return;
    while (_clouds.size() < _effects.size()) _clouds.emplace_back(Runtime::Get<ParticleSeeds>().next());
    _emitting = true;
    // Below 0 the clock is still waiting: a delay of 0.5 starts it at -0.5.
    _time = -_startDelay;
}

void ParticleSystem::Clear() {
    for (ParticleCloud& cloud : _clouds) cloud.Clear();
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const ParticleCloud& cloud : _clouds) count += cloud.Count();
    return count;
}

void ParticleSystem::Paint(Painter& painter) {
    Paint(painter, EmitterToWorld(), Color::White());
}

void ParticleSystem::Paint(Painter& painter, const Affine& emitterToWorld, Color tint) const {
    // In world space the particles are already placed in the world's grid units, so only the
    // factor that Emit put in is taken out again.
    const Affine toWorld = _worldSpace ? Affine::From({0, 0}, 0, Vec2(1 / PixelsPerUnit)) : emitterToWorld;
    for (size_t i = 0; i < _clouds.size(); ++i) _clouds[i].Paint(_effects[i], painter, toWorld, tint);
}

void ParticleSystem::Check() const {
    // Emit divides by the duration to count rounds.
    Require(_duration > 0, "a particle system's duration must be above 0");
    for (const ParticleEffect& effect : _effects) {
        Require(!effect.sprites.empty(), "a particle effect needs sprites");
        Require(effect.burst > 0 || effect.rate > 0, "a particle effect needs a burst or a rate");
        Require(effect.delay < _duration, "a particle effect's delay must be less than the system's duration");
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// Late, so that particles are born where the object has got to in this frame.
void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    if (_revision != GameObject::StructureRevision()) FindHost();
    float seconds = std::min(_unscaled ? Time::UnscaledDelta() : Time::Delta(), MostCatchUp);
    // The clock stands exactly here only until the first step after Play, so this happens once.
    // With a start delay of 1 and a longest life of 3, at least 4 seconds are run at once, beyond
    // the usual cap.
    if (_prewarm && _emitting && _time == -_startDelay) {
        seconds += _startDelay;
        for (const ParticleEffect& effect : _effects) seconds = std::max(seconds, _startDelay + effect.life.max);
    }
    for (; seconds > 0; seconds -= LongestStep) Advance(std::min(seconds, LongestStep));
    if (_destroyWhenDone && !IsPlaying()) Destroy(Owner());
}

void ParticleSystem::FindHost() {
    _inCanvas = static_cast<bool>(GetComponentInParent<Canvas>());
    if (_inCanvas && !GetComponent<ParticleGraphic>()) Owner()->AddComponent<ParticleGraphic>();
    // Read last, so that adding the graphic does not itself call for another search.
    _revision = GameObject::StructureRevision();
}

void ParticleSystem::Advance(float seconds) {
    const Vec2 turned = EmitterToWorld().Inverse().Direction({0, -1});
    // Normalized, so that the object's scale does not alter the strength of gravity; a zero vector
    // has no direction and falls back to straight down. On an object turned 90 degrees
    // counter-clockwise, down is (-1, 0).
    const Vec2 down = _worldSpace || turned == Vec2(0) ? Vec2(0, -1) : glm::normalize(turned);
    for (size_t i = 0; i < _clouds.size(); ++i) {
        _clouds[i].Advance(_effects[i], seconds, down);
        if (_emitting) Emit(_effects[i], _clouds[i], _time, _time + seconds);
    }
    if (!_emitting) return;
    _time += seconds;
    if (_time >= _duration && !_loop) Stop();
}

void ParticleSystem::Emit(const ParticleEffect& effect, ParticleCloud& cloud, float from, float to) const {
    const Affine place = _worldSpace ? Affine::From({0, 0}, 0, Vec2(PixelsPerUnit)) * EmitterToWorld() : Affine{};
    // Counts the bursts strictly before a time. With a delay of 0.2 and a duration of 1, time 0.2
    // gives 0, 0.25 gives 1 and 1.25 gives 2. Steps share their ends, so the difference neither
    // misses a burst nor repeats one.
    const auto burstsBefore = [&](float time) {
        const int rounds = std::max(0, CeilToInt((time - effect.delay) / _duration));
        return _loop ? rounds : std::min(rounds, 1);
    };
    cloud.Emit(effect, effect.burst * (burstsBefore(to) - burstsBefore(from)), place, _startColor);
    // The part of the step in which the effect streams. Without a loop, a step from 0.98 to 1.03
    // in a duration of 1 streams for 0.02; before the delay this is negative.
    const float streaming = (_loop ? to : std::min(to, _duration)) - std::max(from, effect.delay);
    if (streaming > 0) cloud.Stream(effect, streaming, place, _startColor);
}

Affine ParticleSystem::EmitterToWorld() const {
    return Owner()->LocalToWorld() * Affine::From({0, 0}, 0, Vec2(_inCanvas ? 1 : 1 / PixelsPerUnit));
}

}  // namespace Engine
