#pragma once

#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "screens/map/shop/ShopPortrait.h"
#include "screens/map/venue/VenueUIScrollItem.h"
#include "ui/widgets/QuillButton.h"

namespace Fizzwick2 {

/// The items that the tutorials point at.
inline constexpr std::string_view TUT_TABLETOP_KEY = "single_tabletop";
inline constexpr std::string_view TUT_MANA_KEY = "mana";

/// The cell of a shop item or a furnishing.
class VenueUIShopItem : public VenueUIScrollItem {
public:
    void SetData(const ShopEntry& entry, bool isRecommended);
    void DidPressScrollerItem() override;

private:
    Ref<ShopPortrait> _portrait;
    Ref<GameObject> _levelUpRoot;  ///< One of these three is at the foot of an open cell.
    Ref<GameObject> _maxedRoot;
    Ref<GameObject> _levelRoot;
    Ref<Label> _levelUpText, _levelText, _requirementText;
    Ref<GameObject> _newRoot, _recommendedRoot;
    Ref<QuillButton> _buttonReference;
    Ref<TutorialMaterialSwitcher> _focus;

    ShopPurchaseType _uiType = ShopPurchaseType::ShopItem;
    int _currentLevel = 0;

    REFLECT(VenueUIShopItem, VenueUIScrollItem, _portrait, _levelUpRoot, _maxedRoot, _levelRoot, _levelUpText,
            _levelText, _requirementText, _newRoot, _recommendedRoot, _buttonReference, _focus);
};

}  // namespace Fizzwick2
