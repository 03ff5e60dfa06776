/*
 * Declares the item window, which keeps a single entry and redraws itself from it. ShowData must
 * come before any press is handled, because the handlers use the entry without checking that it is
 * there. The window opens the upgrade and boost windows, and the boost window calls RefreshData
 * when it is done.
 */
#pragma once

#include <optional>
#include <vector>

#include "screens/map/shop/AmountTag.h"
#include "screens/map/shop/ShopAttributeItem.h"
#include "screens/map/shop/ShopPortrait.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

// VenueUIBoost refers back to this class, so the two headers declare each other's class and do not
// include each other.
class VenueUIBoost;
class VenueUIUpgrade;

/// The window in which a shop item or furnishing is looked at, and its next level bought.
class ShopInfoUI : public SequenceFrame {
public:
    void ShowData(ShopEntry entry);
    // Does nothing while the window is inactive or has no entry, so other windows may call it at
    // any time.
    void RefreshData();

    void DidPressBuy();
    void DidPressRestock();
    void DidPressBoost();
    void DidPressBack() override;

private:
    void OnEnable() override;
    void SetFree(bool free);
    void RefreshCost();
    void RefreshStock();
    void RefreshBoost();
    // Rewrites the time left once a second until the boost ends.
    Routine BoostTimerRoutine();

    Ref<Label> _title, _tags, _description;
    Ref<ShopPortrait> _portrait;
    std::vector<Ref<ShopAttributeItem>> _attributeItems;

    Ref<GameObject> _upgradeRoot, _maxedRoot, _freeMarker;
    Ref<Label> _upgradeLabel, _experienceText;
    Ref<AmountTag> _coinCost, _gemCost;

    Ref<ProgressGroup> _stockBar;
    Ref<GameObject> _restockButton;
    Ref<Label> _restockQuantity;
    Ref<AmountTag> _restockCost;

    Ref<GameObject> _boostButton, _boostStatus;
    Ref<Label> _boostTimer;

    Ref<VenueUIUpgrade> _upgradeUI;
    Ref<VenueUIBoost> _boostUI;

    // Empty until the first ShowData.
    std::optional<ShopEntry> _entry;
    bool _overrideCoinCost = false;  ///< A tutorial has made the next purchase free.
    // The running boost countdown, kept so that a refresh can stop it before starting another.
    RoutineHandle _countdown;

    REFLECT(ShopInfoUI, SequenceFrame, _title, _tags, _description, _portrait, _attributeItems, _upgradeRoot,
            _maxedRoot, _freeMarker, _upgradeLabel, _experienceText, _coinCost, _gemCost, _stockBar, _restockButton,
            _restockQuantity, _restockCost, _boostButton, _boostStatus, _boostTimer, _upgradeUI, _boostUI, DidPressBuy,
            DidPressRestock, DidPressBoost);
};

}  // namespace Fizzwick2
