#pragma once

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

enum class IconSpriteSize {
    None,
    XSSprite,
    SmallSprite,
    MediumSprite,
    BigSprite,
    XLSprite,
    XXLSprite,
    XXXLSprite,
    JumboSprite = 10,
    AspectFit = 99
};
REFLECT_ENUM(IconSpriteSize, None, XSSprite, SmallSprite, MediumSprite, BigSprite, XLSprite, XXLSprite, XXXLSprite,
             JumboSprite, AspectFit);

/// An icon for any size of slot. One that is simply fitted by its aspect ratio is written as its sprite's name.
struct IconSprite {
    Asset<Sprite> sprite;
    /// Place and size the icon by the fields below instead.
    bool customFit = false;
    Vec2 anchoredPosition{0, 0};
    Vec2 pivotPoint{0.5f, 0.5f};
    /// In a small slot. Without one the icon has its sprite's own size.
    Vec2 size{0, 0};

    bool UseCustomSize() const { return size != Vec2(0, 0); }
    Vec2 GetSize(float multiplier) const { return size * multiplier; }
    Vec2 GetSize(IconSpriteSize slot) const;
    /// The edge of a slot.
    static int GetTargetSizeForSpriteMode(IconSpriteSize slot);

    static IconSprite FromNode(const Node& node) { return {Read<Asset<Sprite>>(node)}; }

    REFLECT_RECORD(IconSprite, sprite, customFit, anchoredPosition, pivotPoint, size);
};

/// The icon of one member of an enumeration.
template <class T>
struct BaseIconSpriteReference {
    T type{};
    IconSprite iconSprite;

    REFLECT_RECORD(BaseIconSpriteReference, type, iconSprite);
};

}  // namespace Fizzwick2
