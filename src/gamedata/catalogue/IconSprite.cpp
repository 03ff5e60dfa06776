/*
 * Scales an icon's size, which is stored for a small slot, to the other slot sizes.
 */
#include "gamedata/catalogue/IconSprite.h"

#include "gamedata/Constants.h"

namespace Fizzwick2 {

Vec2 IconSprite::GetSize(IconSpriteSize slot) const {
    // The cast keeps the division from dropping the fraction. If a small slot were 100 and the
    // asked one 150, a size of 80 by 60 would become 120 by 90.
    return GetSize(static_cast<float>(GetTargetSizeForSpriteMode(slot)) / Constants::SMALL_SPRITE_TARGET_SIZE);
}

int IconSprite::GetTargetSizeForSpriteMode(IconSpriteSize slot) {
    using enum IconSpriteSize;
    switch (slot) {
        case XSSprite: return Constants::XS_SPRITE_TARGET_SIZE;
        case MediumSprite: return Constants::MEDIUM_SPRITE_TARGET_SIZE;
        case BigSprite: return Constants::BIG_SPRITE_TARGET_SIZE;
        case XLSprite: return Constants::XL_SPRITE_TARGET_SIZE;
        case XXLSprite: return Constants::XXL_SPRITE_TARGET_SIZE;
        case XXXLSprite: return Constants::XXXL_SPRITE_TARGET_SIZE;
        case JumboSprite: return Constants::JUMBO_SPRITE_TARGET_SIZE;
        // Also serves None and AspectFit, which thus scale by 1.
        default: return Constants::SMALL_SPRITE_TARGET_SIZE;
    }
}

}  // namespace Fizzwick2
