/*
 * Fills the rows that tooltips are made of. Of the two ways to fill a TooltipBubbleItem, the one
 * with a sprite wraps it as an icon and hands over to the other. That row copes with missing
 * parts, while the stars and the stretching value need theirs to be set.
 */
#include "ui/tooltips/TooltipRows.h"

namespace Fizzwick2 {

namespace {

void WriteOrHide(const Ref<Label>& label, std::string text) {
    if (!label) return;
    // Set both ways, so a label hidden by earlier empty text comes back with new text.
    label->Owner()->SetActive(!text.empty());
    label->SetText(std::move(text));
}

}  // namespace

REGISTER_COMPONENT(TooltipBubbleItem);
REGISTER_COMPONENT(TooltipBubbleItemStars);
REGISTER_COMPONENT(TooltipBubbleStretchValue);

void TooltipBubbleItem::SetContent(std::string title, const IconSprite* icon, IconSpriteSize size, std::string value,
                                   float titleWidth) {
    WriteOrHide(_title, std::move(title));
    WriteOrHide(_value, std::move(value));
    // A width of 0 leaves the layout's preferred width as it is, including one set by an earlier
    // call.
    if (_titleLayout && titleWidth > 0) _titleLayout->SetPreferredWidth(titleWidth);
    if (!_iconImage) return;
    _iconImage->Owner()->SetActive(icon != nullptr);
    if (icon) _iconImage->SetIconSprite(*icon, size);
}

void TooltipBubbleItem::SetContent(std::string title, Asset<Sprite> sprite, std::string value, float titleWidth) {
    const IconSprite icon{std::move(sprite)};
    // A sprite that is not set becomes a null icon, which hides the picture instead of leaving an
    // empty one.
    SetContent(std::move(title), icon.sprite ? &icon : nullptr, IconSpriteSize::AspectFit, std::move(value),
               titleWidth);
}

void TooltipBubbleItem::SetValueColor(Color color) {
    if (_value) _value->SetColor(color);
}

void TooltipBubbleItemStars::SetContent(int starCount, std::string value) {
    // With three stars and a count of 2, indexes 0 and 1 light up and 2 goes dark. A count above
    // the list's length lights every star.
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i < starCount);
    _value->SetText(std::move(value));
}

void TooltipBubbleStretchValue::SetContent(const IconSprite& icon, std::string value, IconSpriteSize size) {
    _iconSprite->SetIconSprite(icon, size);
    _value->SetText(std::move(value));
}

}  // namespace Fizzwick2
