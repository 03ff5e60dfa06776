#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasElement.h"

namespace Engine {

/// Shows the children only inside the object's rectangle or, given a sprite, where that has ink when stretched over it.
class Mask : public CanvasElement {
public:
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

private:
    Stage GetStage() const override { return Stage::Clip; }
    bool Clips() const override { return true; }
    void PaintBefore(Painter& painter, const CanvasState& state) override;
    void PaintAfter(Painter& painter, const CanvasState& state) override;

    Asset<Sprite> _sprite;

    REFLECT(Mask, Component, _sprite);
};

}  // namespace Engine
