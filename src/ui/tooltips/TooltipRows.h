#pragma once

#include <string>
#include <vector>

#include "engine/ui/layout/LayoutElement.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// A tooltip's row of a picture, a title and a value. Whatever is given empty is hidden, and any part may be absent.
class TooltipBubbleItem : public Component {
public:
    void SetContent(std::string title, const IconSprite* icon, IconSpriteSize size, std::string value,
                    float titleWidth = 0);
    void SetContent(std::string title, Asset<Sprite> sprite, std::string value, float titleWidth = 0);
    void SetValueColor(Color color);

private:
    Ref<Label> _title;
    Ref<IconImage> _iconImage;
    Ref<Label> _value;
    Ref<LayoutElement> _titleLayout;

    REFLECT(TooltipBubbleItem, Component, _title, _iconImage, _value, _titleLayout);
};

/// A row of stars and what it takes to earn them.
class TooltipBubbleItemStars : public Component {
public:
    void SetContent(int starCount, std::string value);

private:
    std::vector<Ref<GameObject>> _stars;
    Ref<Label> _value;

    REFLECT(TooltipBubbleItemStars, Component, _stars, _value);
};

/// An icon and a value, as wide as the value is long.
class TooltipBubbleStretchValue : public Component {
public:
    void SetContent(const IconSprite& icon, std::string value, IconSpriteSize size = IconSpriteSize::SmallSprite);

private:
    Ref<IconImage> _iconSprite;
    Ref<Label> _value;

    REFLECT(TooltipBubbleStretchValue, Component, _iconSprite, _value);
};

}  // namespace Fizzwick2
