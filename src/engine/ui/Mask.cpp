/*
 * Brackets the painting of the children with a clip, either a rectangle or a sprite's shape;
 * PopClip ends both kinds.
 */
#include "engine/ui/Mask.h"

#include "engine/render/Painter.h"

namespace Engine {

REGISTER_COMPONENT(Mask);

void Mask::PaintBefore(Painter& painter, const CanvasState& /*state*/) {
    if (!_sprite) return painter.PushClip(Bounds());
    painter.BeginMask();
    painter.DrawSliced(*_sprite, Bounds());
    painter.EndMask();
}

void Mask::PaintAfter(Painter& painter, const CanvasState& /*state*/) {
    painter.PopClip();
}

}  // namespace Engine
