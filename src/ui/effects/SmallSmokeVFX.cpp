/*
 * Repeats a cycle in which each container turns to a random angle and each puff fades in, drifts
 * and fades out. The loop has no exit of its own.
 */
#include "ui/effects/SmallSmokeVFX.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"

namespace Fizzwick2 {
namespace {

constexpr float TotalDuration = 0.5f;
constexpr float FadeDuration = 0.2f;
// Longer than a puff: 0.625 against 0.5 seconds. Each puff has thus faded out before its container
// turns again, and no renderer is driven by two cycles at once.
constexpr float CycleDuration = 1.25f * TotalDuration;
constexpr Vec2 MinPos{0, 0.8f};
constexpr Vec2 MaxPos{0, 1};

}  // namespace

REGISTER_COMPONENT(SmallSmokeVFX);

Routine SmallSmokeVFX::Cycling() {
    while (true) {
        for (const auto& container : _containerTransforms) container->SetLocalRotation(Random::Range(0.0f, 360.0f));
        for (const auto& puff : _smokeRenderers) StartRoutine(Puffing(puff));
        co_await Seconds(CycleDuration);
    }
}

Routine SmallSmokeVFX::Puffing(Ref<SpriteRenderer> puff) {
    // The drift is along the local y axis, so the container's angle decides its direction.
    StartRoutine(Lerper::LerpingLocalPosition(puff->Owner(), MinPos, MaxPos, TotalDuration, Curve::EaseOutSine));
    co_await Lerper::LerpingColor(puff, Lerper::whiteClear, Color::White(), FadeDuration);
    // Fades of 0.2 at both ends leave 0.1 seconds at full white.
    co_await Seconds(TotalDuration - 2 * FadeDuration);
    co_await Lerper::LerpingColor(puff, Color::White(), Lerper::whiteClear, FadeDuration);
}

}  // namespace Fizzwick2
