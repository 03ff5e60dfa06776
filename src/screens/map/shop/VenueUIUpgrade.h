#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Prefab.h"
#include "screens/map/shop/ShopAttributeItem.h"
#include "screens/map/shop/ShopPortrait.h"
#include "ui/frames/BaseFrame.h"
#include "ui/widgets/ScrollingPatternBackground.h"

namespace Fizzwick2 {

/// Celebrates a purchase: arrows strike the item's picture and each of its numbers, and raise them to the new level.
class VenueUIUpgrade : public SequenceFrame {
public:
    /// Shows the item, which has just reached its level, as it was before.
    void SetData(ShopEntry entry);
    /// Called by the show animation.
    Routine Animate();
    void DidPressBack() override;
    bool TryCloseWindow() override;

private:
    void OnEnable() override;
    Routine MovingArrow(Ref<GameObject> target, std::function<void()> landing);
    void ChangeSprite();
    void RaiseAttribute(int row);

    Ref<Label> _itemLevel, _description;
    Ref<ShopPortrait> _portrait;
    std::vector<Ref<ShopAttributeItem>> _attributeItems;
    Ref<GameObject> _bannerIconRoot;  ///< Where the arrows start.
    Ref<GameObject> _arrowsRoot;
    Asset<Prefab> _arrowPrefab, _arrowVFXPrefab;
    Ref<GameObject> _bannerGlow, _backgroundGlow;
    Ref<ScrollingPatternBackground> _scrollingBG;

    std::optional<ShopEntry> _entry;
    int _attributeCount = 0;

    REFLECT(VenueUIUpgrade, SequenceFrame, _itemLevel, _description, _portrait, _attributeItems, _bannerIconRoot,
            _arrowsRoot, _arrowPrefab, _arrowVFXPrefab, _bannerGlow, _backgroundGlow, _scrollingBG, Animate);
};

}  // namespace Fizzwick2
