/*
 * Draws an item's card at a level chosen by the caller, which lets the upgrade window show the
 * level before the current one.
 */
#include "screens/map/shop/ShopPortrait.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ShopPortrait);

void ShopPortrait::Show(const ShopEntry& entry, int level, bool glow) {
    const bool unlocked = entry.IsUnlocked();
    _itemText->SetTerm(entry.Data().ItemName());
    _frameSprite->SetSprite(unlocked ? entry.Look().frameSprite : _lockedFrame);
    _plate->SetSprite(unlocked ? entry.Plate() : _lockedPlate);
    _boostedHeader->SetActive(unlocked && entry.IsBoosted());
    _chainGroup->SetSprite(entry.Look().levelIconSprite, nullptr);
    // A locked item shows no lit pips, whatever level is passed.
    _chainGroup->SetLevel(unlocked ? level : 0, glow);

    const Asset<Sprite> picture = entry.Picture(level);
    _icon->Owner()->SetActive(picture != nullptr);
    if (picture) _icon->SetSprite(picture);
    // Being locked outranks being unbought, so a locked item at level 0 gets the Locked filter.
    _icon->SetFilter(!unlocked ? IconFilterMode::Locked : level == 0 ? IconFilterMode::Unbought : IconFilterMode::None);
}

}  // namespace Fizzwick2
