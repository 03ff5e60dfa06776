/*
 * Sizes the object after its sprite and paints that sprite into Bounds. FollowSprite runs on
 * waking, on changed fields and on a new sprite, and touches only the axes that the automatic size
 * follows. Draw prefers the override sprite, then picks flat, filled, tiled or sliced painting.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace Engine {

REGISTER_COMPONENT(Image);

void Image::SetSprite(Asset<Sprite> sprite) {
    // Counts as given even when null, so clearing the sprite this way draws nothing, not a flat
    // colour.
    _sprite = {std::move(sprite), true};
    FollowSprite();
}

void Image::SetNativeSize() {
    const Asset<Sprite>& sprite = GetSprite();
    if (!sprite) return;
    GameObject& object = *Owner();
    // Anchors at 0 and 1 both move to 0.5 before the size is applied.
    const Vec2 middle = (object.AnchorMin() + object.AnchorMax()) / 2.0f;
    object.SetAnchors(middle, middle);
    for (const Axis axis : {AxisX, AxisY}) _autoSize.Apply(object, axis, sprite->Size()[axis]);
}

void Image::FollowSprite() {
    const Asset<Sprite>& sprite = GetSprite();
    if (!sprite) return;
    GameObject& object = *Owner();
    if (_spritePivot) object.SetPivot(sprite->Pivot());
    const bool followsX = _autoSize.Follows(object, AxisX);
    const bool followsY = _autoSize.Follows(object, AxisY);
    // Behind a label or a group, the image is a background and takes that one's size.
    if ((!followsX && !followsY) || GetComponent<ContentSized>()) return;

    Vec2 size = sprite->Size();
    if (followsX != followsY && !sprite->HasBorder() && !sprite->tile) {
        const Axis given = followsX ? AxisY : AxisX;
        // A 200x100 sprite on an object 50 high becomes 100x50. Where the anchors are apart on the
        // given axis, the sprite's own size is used unscaled.
        if (object.AnchorMin()[given] == object.AnchorMax()[given]) size *= object.Size()[given] / size[given];
    }
    if (followsX) _autoSize.Apply(object, AxisX, size.x);
    if (followsY) _autoSize.Apply(object, AxisY, size.y);
}

Rect Image::Bounds() const {
    const Rect rect = Owner()->LocalRect();
    const Asset<Sprite>& sprite = GetSprite();
    if (!_preserveAspect || !sprite) return rect;
    const Vec2 stretch = rect.Size() / sprite->Size();
    // The smaller stretch fits both axes: 200x100 in 300x300 gives 300x150, placed about the
    // pivot.
    const Vec2 size = sprite->Size() * std::min(stretch.x, stretch.y);
    return {-Owner()->Pivot() * size, (1.0f - Owner()->Pivot()) * size};
}

void Image::Draw(Painter& painter, const Affine& /*toWorld*/, const Brush& given) {
    const Sprite* sprite = _overrideSprite ? _overrideSprite.get() : _sprite.sprite.get();
    const Rect rect = Bounds();
    // One that was given a sprite that cannot be had shows nothing in its place.
    if (rect.IsEmpty() || (!sprite && _sprite.isGiven)) return;
    Brush brush = given;
    // A button's own picture of being disabled needs no greying.
    if (_overrideSprite) brush.material = GetMaterial();
    const Fill fill{_fillMethod, _fillAmount, _fillStartAngle};
    if (!sprite) {
        // Moves the silhouette into the flat colour and clears it, so that it is not applied
        // twice; alpha is kept.
        const float flat = std::exchange(brush.material.silhouette, 0.0f);
        brush.color = Lerp(brush.color, brush.material.silhouetteColor.WithAlpha(brush.color.a), flat);
        painter.DrawSolid(LinearFill(rect, fill), brush);
    } else if (_fillAmount < 1) {
        // A partial fill goes before tiling and slicing, so the detail scale plays no part here.
        painter.DrawFilled(*sprite, rect, fill, brush);
    } else if (_tiled || sprite->tile) {
        painter.DrawTiled(*sprite, rect, brush, _detailScale);
    } else {
        painter.DrawSliced(*sprite, rect, brush, _detailScale);
    }
}

}  // namespace Engine
