#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

/// Where something sits in more room than it needs.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
REFLECT_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// From (0, 0) at the bottom left to (1, 1).
inline Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace Engine
