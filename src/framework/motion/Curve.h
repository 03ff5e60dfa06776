#pragma once

#include "engine/core/Reflect.h"

namespace Quillbyte {

/// The easing shapes of Lerper. Despite their names, EaseInExp is a cube and EaseOutExp about a cube root.
enum class Curve { Linear, SmoothStep, SmootherStep, EaseInSine, EaseOutSine, EaseInExp, EaseOutExp };
REFLECT_ENUM(Curve, Linear, SmoothStep, SmootherStep, EaseInSine, EaseOutSine, EaseInExp, EaseOutExp);

}  // namespace Quillbyte
