/*
 * Draws a portrait at its sprite's own size and sets its look through two material switches, of
 * which at most one is 1.
 */
#include "ui/icons/IconLockEffect.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(IconLockEffect);

void IconLockEffect::SetSprite(Asset<Sprite> sprite) {
    _image->SetSprite(std::move(sprite));
    _image->SetNativeSize();
}

void IconLockEffect::SetFilter(IconFilterMode mode) {
    Material& material = _image->GetMaterial();
    material.sepia = mode == IconFilterMode::Unbought ? 1 : 0;
    material.silhouette = mode == IconFilterMode::Locked ? 1 : 0;
}

}  // namespace Fizzwick2
