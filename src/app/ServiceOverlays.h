#pragma once

#include <functional>
#include <vector>

#include "engine/text/Term.h"
#include "platform/Store.h"
#include "screens/market/MarketList.h"
#include "ui/frames/BaseFrame.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

// What a phone's store and ad network would draw over the game themselves, drawn here for the local ones.

namespace Fizzwick2 {

/// Asks whether to go through with a purchase, and says that it costs nothing.
class StoreSheet : public SequenceFrame {
public:
    void Ask(const Platform::Product& product, std::function<void(bool confirmed)> answer);
    void DidConfirm() { Close(true); }
    void DidPressBack() override { Close(false); }

private:
    void Close(bool confirmed);

    Asset<MarketList> _market;
    Ref<Label> _product;
    Ref<Label> _price;
    std::function<void(bool)> _answer;

    REFLECT(StoreSheet, SequenceFrame, _market, _product, _price, DidConfirm);
};

/// The game's ad for itself. It runs to its end, with another slogan each time.
class HouseAdScreen : public SequenceFrame {
public:
    void Play(std::function<void()> finished);
    void Check() const override { Require(!_slogans.empty(), "the ad needs a slogan"); }

private:
    Routine CountDown(std::function<void()> finished);

    float _seconds = 5;
    std::vector<Term> _slogans;
    Ref<Label> _slogan;
    Ref<Label> _countdown;
    Ref<Image> _progress;
    std::size_t _showings = 0;

    REFLECT(HouseAdScreen, SequenceFrame, _seconds, _slogans, _slogan, _countdown, _progress);
};

/// Lends the two to the local services.
class ServiceOverlays : public Component {
    void Start() override;

    Ref<StoreSheet> _storeSheet;
    Ref<HouseAdScreen> _houseAd;

    REFLECT(ServiceOverlays, Component, _storeSheet, _houseAd);
};

}  // namespace Fizzwick2
