#pragma once

#include "commerce/ads/AdsController.h"
#include "screens/collection/parties/PatronPartyFrame.h"

namespace Fizzwick2 {

/// Describes one kind of party and sells it, for resources or a video. The guests are credited and saved before they
/// are handed to the reveal.
class PatronPartyInfoFrame : public PartyPage, public AdsControllerDelegate {
public:
    void Initialize();
    void SetParty(PatronPartyType type);

    void DidPressBuy();
    void DidPressInfo();
    void DidPressBack() override;

    void OnAdsFinishedPlaying() override;
    void OnAdsSkippedPlaying() override;
    void OnAdsFailed() override;

private:
    void PayWithResources();
    void PayWithVideo();
    void RollCurrentPatronParty();
    void SetFree(bool free);

    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Label> _patronsCountText;
    Ref<Label> _tokensCountText;
    Ref<Image> _emblem;
    PartyPrice _price;
    Ref<GameObject> _freeIndicator;

    PartyDisplayReference _partyReference;
    bool _overridePrice = false;  ///< The next party is the tutorial's: free, and with its fixed guests.

    REFLECT(PatronPartyInfoFrame, PartyPage, _titleText, _descriptionText, _patronsCountText, _tokensCountText, _emblem,
            _price, _freeIndicator, DidPressBuy, DidPressInfo);
};

}  // namespace Fizzwick2
