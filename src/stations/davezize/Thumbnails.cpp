/*
 * Draws order pictures from stacked images, using the art of the player's levels or, for the
 * default picture, fixed levels.
 */
#include "stations/davezize/Thumbnails.h"

#include "stations/davezize/Davezize.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(BottleThumb);
REGISTER_COMPONENT(FishThumb);

namespace {

// A layer without a sprite is hidden, so a reused thumbnail shows nothing of its last order. Size
// and pivot follow each new sprite.
void ShowLayer(Image& image, const Asset<Sprite>& sprite) {
    image.Owner()->SetActive(sprite != nullptr);
    if (!sprite) return;
    image.SetSprite(sprite);
    image.SetNativeSize();
    image.Owner()->SetPivot(sprite->Pivot());
}

}  // namespace

void BottleThumb::Show(int orderValue, BottleLevels levels) {
    const BottleAsset asset = _bottleList->GetBottleAsset(_bottleType, orderValue, levels);
    ShowLayer(*_empty, asset.empty);
    ShowLayer(*_lower, asset.lower);
    ShowLayer(*_upper, asset.upper);
    ShowLayer(*_cork, asset.cork);
    ShowLayer(*_outline, asset.outline);
    ShowLayer(*_ribbon, asset.ribbon);
}

void FishThumb::LoadValue(int /*orderValue*/) {
    ShowLayer(*_fish, _cooked.At(DavezizeItem("fish").Level()));
}

}  // namespace Fizzwick2
