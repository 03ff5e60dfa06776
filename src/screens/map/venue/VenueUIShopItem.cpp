/*
 * Shows one shop item or furnishing and reports a press on it. SetData takes all it needs from the
 * entry and keeps just the kind and level, which DidPressScrollerItem sends with the cell index.
 * VenueUIRoot uses that index to find the entry again and open its window.
 */
#include "screens/map/venue/VenueUIShopItem.h"

#include "engine/core/Format.h"
#include "screens/map/MapSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(VenueUIShopItem);

void VenueUIShopItem::SetData(const ShopEntry& entry, bool isRecommended) {
    const BaseShopData& item = entry.Data();
    const bool unlocked = entry.IsUnlocked();
    _uiType = entry.Furnishing() ? ShopPurchaseType::Furnishing : ShopPurchaseType::ShopItem;
    _currentLevel = entry.Level();

    Owner()->SetName(item.itemKey);
    _buttonReference->SetCategory(item.itemKey);
    // Other items get None, which clears the focus from a cell that showed a taught item before.
    const bool isTaught = item.itemKey == TUT_TABLETOP_KEY || item.itemKey == TUT_MANA_KEY;
    _focus->SetCategory(isTaught ? UIFocusTarget::ShopSingleTableTop : UIFocusTarget::None);

    SetLock(!unlocked, item.levelRequirement);
    _portrait->Show(entry, _currentLevel);
    _newRoot->SetActive(unlocked && entry.IsNew());
    _recommendedRoot->SetActive(unlocked && isRecommended);
    _maxedRoot->SetActive(entry.IsMaxed());
    _levelUpRoot->SetActive(entry.CanBuy());
    // The plain level shows when the entry is neither maxed nor to be bought now.
    _levelRoot->SetActive(!entry.IsMaxed() && !entry.CanBuy());
    // Level 0 means not built yet, so the button offers building instead of upgrading.
    _levelUpText->SetTerm(_currentLevel == 0 ? "action.build" : "action.upgrade");
    _levelText->SetText(Format(Translate(_currentLevel == 0 ? "venue.unbuilt" : "label.progresslevel"), _currentLevel));
    _requirementText->SetText(Format(Translate("venue.requirement"), item.levelRequirement));
}

void VenueUIShopItem::DidPressScrollerItem() {
    if (RefusePress(*Owner())) return;
    // Hides the mark at once; the entry itself is marked as seen by VenueUIRoot::OpenShopWindow.
    _newRoot->SetActive(false);
    if (_uiType == ShopPurchaseType::Furnishing) return Publish(OnFurnishingUpgradePress{CellIndex(), _currentLevel});
    Publish(OnShopItemUpgradePress{CellIndex(), _currentLevel});
}

}  // namespace Fizzwick2
