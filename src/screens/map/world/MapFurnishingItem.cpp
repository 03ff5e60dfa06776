/*
 * Shows the sprite for a furnishing's level, and Build plays an animation on top of that.
 */
#include "screens/map/world/MapFurnishingItem.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(MapFurnishingItem);

void MapFurnishingItem::SetLevel(int level) {
    // With three sprites, levels 0 to 2 have a picture and 3 yields nullptr, which disables the
    // image.
    const Asset<Sprite> sprite = level < std::ssize(_levelSprites) ? _levelSprites[level].GetSprite() : nullptr;
    _image->SetEnabled(sprite != nullptr);
    if (!sprite) return;
    _image->SetSprite(sprite);
    _image->SetNativeSize();
}

void MapFurnishingItem::Build(int level) {
    SetLevel(level);
    _animator->Play("Build");
}

Vec2 MapFurnishingItem::Middle() const {
    return _image->Owner()->WorldRect().Center();
}

}  // namespace Fizzwick2
