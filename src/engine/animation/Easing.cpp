/*
 * Finds easings by their content names and computes their curves. Every curve leads from 0 at the
 * start to 1 at the end, but some leave that range in between.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

constexpr std::pair<std::string_view, Easing> Names[] = {
    {"smooth", Easing::Smooth},
    {"linear", Easing::Linear},
    {"step", Easing::Step},
    {"in", Easing::In},
    {"out", Easing::Out},
    {"back", Easing::Back},
    {"anticipate", Easing::Anticipate},
    {"elastic", Easing::Elastic},
    {"bounce", Easing::Bounce},
};

// Below 0 until t = 1.7 / 2.7, about 0.63, and lowest near t = 0.42.
float Anticipate(float t) {
    constexpr float Pull = 1.7f;  // Draws back by a tenth of the way.
    return t * t * ((Pull + 1) * t - Pull);
}

}  // namespace

std::optional<Easing> EasingNamed(std::string_view name) {
    for (const auto& [known, easing] : Names) {
        if (known == name) return easing;
    }
    return std::nullopt;
}

float Ease(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
        case Easing::Smooth: return (1 - std::cos(Pi * t)) / 2;
        case Easing::Linear: return t;
        case Easing::Step: return t < 1 ? 0 : 1;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        // Anticipate played backwards, so it peaks at about 1.1 near t = 0.58.
        case Easing::Back: return 1 - Anticipate(left);
        case Easing::Anticipate: return Anticipate(t);
        // First reaches 1 at t = 1/11, where the cosine crosses 0.
        case Easing::Elastic: return 1 - left * left * left * std::cos(5.5f * Pi * t);
        // The absolute value keeps it from passing 1, and squaring t makes the landings follow
        // ever faster.
        case Easing::Bounce: return 1 - left * std::sqrt(left) * std::abs(std::cos(3.5f * Pi * t * t));
    }
    return t;
}

}  // namespace Engine
