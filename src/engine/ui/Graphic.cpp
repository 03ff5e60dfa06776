/*
 * Merges the graphic's colour and material with the inherited tint and grey into a brush for the
 * subclass's Draw, unless that is clear.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"

namespace Engine {

void Graphic::PaintBefore(Painter& painter, const CanvasState& state) {
    Brush brush{_color * state.tint, _material};
    if (brush.color.a <= 0) return;
    // The stronger silhouette wins; they do not add up.
    if (state.grey > brush.material.silhouette) {
        brush.material.silhouette = state.grey;
        brush.material.silhouetteColor = DisabledGrey;
    }
    Draw(painter, state.warp * Owner()->LocalToWorld(), brush);
}

}  // namespace Engine
