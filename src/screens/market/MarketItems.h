/*
 * Declares the market's two kinds of card and the frame that confirms a coin purchase. MarketItem
 * and MarketConfirmFrame keep a pointer to the offer they show and read it again on a press, while
 * MarketFreeItem only fills its widgets and keeps no offer.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/market/MarketList.h"
#include "ui/frames/PopupFrame.h"
#include "ui/scroller/QuillScrollerItem.h"

namespace Fizzwick2 {

/// The card of an offer.
class MarketItem : public QuillScrollerItem {
public:
    // The offer is kept by address, so it must outlive the card or be replaced by another Set
    // call.
    void SetGemData(const MarketGemData& offer);
    void SetCoinData(const MarketCoinData& offer);
    void DidPressScrollerItem() override;

private:
    void SetOffer(const MarketData& offer, int amount, MarketBadge badge);
    void SetBadge(MarketBadge badge);

    Ref<Label> _titleText;
    Ref<Label> _amountText;
    Ref<Image> _thumbnail;
    Ref<GameObject> _gemLook;
    Ref<GameObject> _coinLook;
    Ref<GameObject> _priceIcon;
    Ref<Label> _priceText;
    Ref<GameObject> _bannerRoot;
    Ref<Label> _bannerTopText;
    Ref<Label> _bannerBottomText;
    // Points to a gem or a coin offer; the kind held decides the card's look and the signal it
    // publishes.
    MarketListing::Offer _offer;

    REFLECT(MarketItem, QuillScrollerItem, _titleText, _amountText, _thumbnail, _gemLook, _coinLook, _priceIcon,
            _priceText, _bannerRoot, _bannerTopText, _bannerBottomText);
};

/// A card that only announces something.
class MarketFreeItem : public QuillScrollerItem {
public:
    void SetCoinData(const MarketCoinData& offer);

private:
    Ref<Image> _priceIcon;
    Ref<Label> _priceText;

    REFLECT(MarketFreeItem, QuillScrollerItem, _priceIcon, _priceText);
};

/// Asks before gems are traded for coins.
class MarketConfirmFrame : public PopupFrame {
public:
    void ShowCoins(const MarketCoinData& offer);
    void DidPressBuy();

private:
    Ref<Label> _titleText;
    Ref<Label> _amountText;
    Ref<Label> _costText;
    Ref<Image> _icon;
    // Not owned, and null until ShowCoins.
    const MarketCoinData* _coinData = nullptr;

    REFLECT(MarketConfirmFrame, PopupFrame, _titleText, _amountText, _costText, _icon, DidPressBuy);
};

}  // namespace Fizzwick2
