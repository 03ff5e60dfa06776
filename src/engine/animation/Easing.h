#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// How a value travels to a key. Content writes them in lower case.
enum class Easing {
    Smooth,  ///< Slow at both ends; what a key gets unless it says otherwise.
    Linear,
    Step,        ///< Stays until the key, then jumps.
    In,          ///< Gathers speed.
    Out,         ///< Comes to rest.
    Back,        ///< Overshoots a little and settles.
    Anticipate,  ///< Draws back before it goes.
    Elastic,     ///< Overshoots and wobbles.
    Bounce,      ///< Lands like a ball.
};

std::optional<Easing> EasingNamed(std::string_view name);

/// The share of the way that is covered when `t` (0 to 1) of the time has passed.
float Ease(Easing easing, float t);

}  // namespace Engine
