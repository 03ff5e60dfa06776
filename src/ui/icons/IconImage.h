#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gamedata/catalogue/IconSprite.h"

namespace Fizzwick2 {

/// A slot that shows an item, currency or reward icon: fitted to the slot, unless the icon places itself.
class IconImage : public Component {
public:
    void SetIconSprite(const IconSprite& icon, IconSpriteSize size = IconSpriteSize::AspectFit);
    /// Makes the slot a square of that edge.
    void SetRootSize(float edge);
    void ClearSprite() { _image->SetSprite(nullptr); }

    Ref<Image> GetImage() const { return _image; }

private:
    Ref<Image> _image;  ///< A child of the slot.

    REFLECT(IconImage, Component, _image);
};

/// An icon with a level written on it.
class ShieldIconImage : public IconImage {
public:
    void SetIconSprite(std::string level, const IconSprite& icon, IconSpriteSize size = IconSpriteSize::AspectFit);

private:
    Ref<Label> _levelText;

    REFLECT(ShieldIconImage, IconImage, _levelText);
};

}  // namespace Fizzwick2
