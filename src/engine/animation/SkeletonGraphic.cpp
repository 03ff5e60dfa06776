/*
 * Enabling starts the shared playback through Wake, and drawing hands the brush's colour and
 * material to PaintPose as tint and material.
 */
#include "engine/animation/SkeletonGraphic.h"

#include "engine/render/Painter.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    Wake(*this);
}

void SkeletonGraphic::Draw(Painter& painter, const Affine& toWorld, const Brush& brush) {
    PaintPose(painter, toWorld, brush.color, brush.material);
}

}  // namespace Engine
