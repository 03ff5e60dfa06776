/*
 * Cuts a rectangle down to its shown part by moving in the side opposite the one it fills from.
 */
#include "engine/render/Fill.h"

namespace Engine {

Rect LinearFill(Rect rect, const Fill& fill) {
    // An amount of 0.25 hides 150 of 200 units.
    const Vec2 hidden = rect.Size() * (1 - fill.amount);
    switch (fill.method) {
        case FillMethod::FromRight: rect.min.x += hidden.x; break;
        case FillMethod::FromBottom: rect.max.y -= hidden.y; break;
        case FillMethod::FromTop: rect.min.y += hidden.y; break;
        default: rect.max.x -= hidden.x; break;
    }
    return rect;
}

}  // namespace Engine
