/*
 * Maps a sprite's grid units into the world through the object's transform and hands it to the
 * painter filled, plain, tiled or sliced; the bounds come from the same matrix and rectangle.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SpriteMask);

Rect SpriteRenderer::Bounds() const {
    return GridToWorld().Bounds(GridRect());
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!_sprite) return;
    painter.SetTransform(GridToWorld());
    const Brush brush{_color, _material};
    // A partial fill is tested first, so it takes the place of tiling and slicing.
    if (_fillAmount < 1) {
        painter.DrawFilled(*_sprite, GridRect(), {_fillMethod, _fillAmount}, brush);
    } else if (!_size) {
        painter.Draw(*_sprite, brush);
    } else if (_sprite->tile) {
        painter.DrawTiled(*_sprite, GridRect(), brush);
    } else {
        painter.DrawSliced(*_sprite, GridRect(), brush);
    }
}

Affine SpriteRenderer::GridToWorld() const {
    constexpr float Unit = 1 / PixelsPerUnit;
    const Affine& object = Owner()->LocalToWorld();
    return {object.x * (_flipX ? -Unit : Unit), object.y * (_flipY ? -Unit : Unit), object.origin};
}

Rect SpriteRenderer::GridRect() const {
    if (!_sprite) return {};
    // The pivot stays at the origin whatever the size: with a pivot x of 0.25, a width of 200 runs
    // from -50 to 150.
    return _size ? Rect{-_sprite->Pivot() * *_size, (1.f - _sprite->Pivot()) * *_size} : _sprite->box;
}

}  // namespace Engine
