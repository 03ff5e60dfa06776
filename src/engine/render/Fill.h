#pragma once

#include "engine/core/Reflect.h"

namespace Engine {

/// The side from which a picture fills up, or the way round that it does, starting at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
REFLECT_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// How much of a picture shows, as in a progress bar or a timer.
struct Fill {
    FillMethod method = FillMethod::FromLeft;
    float amount = 1;
    float startAngle = 0;  ///< Of a radial fill: degrees clockwise from the top.
};

/// The part of `rect` that a fill from one of its sides shows.
Rect LinearFill(Rect rect, const Fill& fill);

}  // namespace Engine
