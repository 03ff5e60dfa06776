#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws a Skeleton on a canvas, with the rig's origin on the object's pivot. The rectangle only counts for pointers.
class SkeletonGraphic final : public Graphic, public Skeleton {
public:
    void Check() const override { CheckNames(); }

private:
    void OnEnable() override;
    void Draw(Painter& painter, const Affine& toWorld, const Brush& brush) override;

    REFLECT(SkeletonGraphic, Graphic, _rig, _animation, _loop, _skin, _timeScale, _unscaled, Play, Loop, SetSkin);
};

}  // namespace Engine
