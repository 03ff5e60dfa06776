#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// Of the places within `room` where something made of `parts`, each given about its own place, overlaps none of
/// `kept`, the one nearest `wanted`; none where there is no such place. Touching an edge is no overlap. Every place is
/// tried, not a grid of them, so that a narrow gap between words is found as surely as a wide one.
std::optional<Vec2> NearestClearPlace(std::span<const Rect> parts, std::span<const Rect> kept, const Rect& room,
                                      Vec2 wanted);

}  // namespace Engine
