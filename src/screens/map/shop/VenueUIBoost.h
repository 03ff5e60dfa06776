/*
 * Declares the boost window, which is also the delegate for the ad it starts, so the outcome comes
 * back through the three OnAds methods. Only OnAdsFinishedPlaying grants a boost.
 */
#pragma once

#include <optional>
#include <vector>

#include "commerce/ads/AdsController.h"
#include "gamedata/Constants.h"
#include "screens/map/shop/AmountTag.h"
#include "screens/map/shop/ShopEntry.h"
#include "ui/frames/BaseFrame.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

class ShopInfoUI;

/// Offers to double a collector's production for a while, for a video or for gems.
class VenueUIBoost : public SequenceFrame, public AdsControllerDelegate {
public:
    // The entry must be a furnishing; a shop item has none to read the production from.
    void ShowData(ShopEntry collector);
    void DidAcceptWithAds();
    void DidAcceptWithGems();
    void DidPressBack() override;

    void OnAdsFinishedPlaying() override;
    void OnAdsSkippedPlaying() override;
    void OnAdsFailed() override;

private:
    void Boost(Constants::BoostType type);
    // Closes the window whether or not a boost was granted.
    void DidFinishBoost();

    std::vector<Ref<IconImage>> _icons;
    Ref<Label> _currentProduction, _boostedProduction, _adButtonTitle, _gemButtonTitle;
    Ref<GameObject> _adsBoost;
    Ref<AmountTag> _boostCost;
    Ref<ShopInfoUI> _shopInfoUI;

    // Set by ShowData and still needed when an ad ends, since Boost reads the venue and collector
    // from it.
    std::optional<ShopEntry> _entry;

    REFLECT(VenueUIBoost, SequenceFrame, _icons, _currentProduction, _boostedProduction, _adButtonTitle,
            _gemButtonTitle, _adsBoost, _boostCost, _shopInfoUI, DidAcceptWithAds, DidAcceptWithGems);
};

}  // namespace Fizzwick2
