#pragma once

#include "engine/ui/Label.h"
#include "screens/map/shop/ShopEntry.h"
#include "ui/bars/LevelChainGroup.h"
#include "ui/icons/IconLockEffect.h"

namespace Fizzwick2 {

/// An item's card: its name, its picture on a coloured plate, and a pip for each level.
class ShopPortrait : public Component {
public:
    /// `glow` marks the newest pip.
    void Show(const ShopEntry& entry, int level, bool glow = false);

private:
    Ref<Label> _itemText;
    Ref<Image> _frameSprite;
    Ref<Image> _plate;
    Ref<IconLockEffect> _icon;
    Ref<LevelChainGroup> _chainGroup;
    Ref<GameObject> _boostedHeader;
    Asset<Sprite> _lockedFrame, _lockedPlate;

    REFLECT(ShopPortrait, Component, _itemText, _frameSprite, _plate, _icon, _chainGroup, _boostedHeader, _lockedFrame,
            _lockedPlate);
};

}  // namespace Fizzwick2
