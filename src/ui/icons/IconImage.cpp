/*
 * Fits an icon's sprite into its slot, either stretched over the parent or placed by the icon's
 * own numbers.
 */
#include "ui/icons/IconImage.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(IconImage);
REGISTER_COMPONENT(ShieldIconImage);

void IconImage::SetIconSprite(const IconSprite& icon, IconSpriteSize size) {
    GameObject& picture = *_image->Owner();
    _image->SetSprite(icon.sprite);
    _image->SetPreserveAspect(!icon.customFit);
    // Such an icon fills its parent with its aspect kept, and the root's size stays as it was.
    if (!icon.customFit) return picture.SetPlacement({.anchorMin = {0, 0}, .anchorMax = {1, 1}});

    picture.SetPlacement(
        {.position = icon.anchoredPosition, .sizeDelta = icon.GetSize(size), .pivot = icon.pivotPoint});
    // Has to follow the placement, whose size it replaces.
    if (!icon.UseCustomSize()) _image->SetNativeSize();
    if (GetComponent<LayoutElement>()) SetRootSize(static_cast<float>(IconSprite::GetTargetSizeForSpriteMode(size)));
}

void IconImage::SetRootSize(float edge) {
    const Ref<LayoutElement> slot = GetComponent<LayoutElement>();
    // A layout element gets a preferred size for its layout to apply; without one the size is set
    // directly.
    if (!slot) return Owner()->SetSize(Vec2(edge));
    slot->SetPreferredWidth(edge);
    slot->SetPreferredHeight(edge);
}

void ShieldIconImage::SetIconSprite(std::string level, const IconSprite& icon, IconSpriteSize size) {
    _levelText->SetText(std::move(level));
    IconImage::SetIconSprite(icon, size);
}

}  // namespace Fizzwick2
