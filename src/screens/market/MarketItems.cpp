/*
 * Fills the market's cards and handles the trade of gems for coins. A MarketItem remembers its
 * offer and publishes it when pressed, with a different signal for gems and for coins.
 * MarketConfirmFrame shows one coin offer and, on Buy, either reports the missing gems or changes
 * the balances and hides.
 */
#include "screens/market/MarketItems.h"

#include "screens/market/Price.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
REGISTER_COMPONENT(MarketItem);
REGISTER_COMPONENT(MarketFreeItem);
REGISTER_COMPONENT(MarketConfirmFrame);

void MarketItem::SetGemData(const MarketGemData& offer) {
    // Set before SetOffer, which reads the kind of offer from it to choose the gem or the coin
    // look.
    _offer = &offer;
    SetOffer(offer, offer.amount, offer.badge);
    _priceText->SetText(offer.PriceText());
}

void MarketItem::SetCoinData(const MarketCoinData& offer) {
    _offer = &offer;
    SetOffer(offer, offer.coinCount, MarketBadge::None);
    _priceText->SetText(std::to_string(offer.gemCost));
}

void MarketItem::SetOffer(const MarketData& offer, int amount, MarketBadge badge) {
    const bool sellsCoins = std::holds_alternative<const MarketCoinData*>(_offer);
    _gemLook->SetActive(!sellsCoins);
    _coinLook->SetActive(sellsCoins);
    _priceIcon->SetActive(sellsCoins);
    _titleText->SetTerm(offer.title.path);
    _amountText->SetText(std::to_string(amount));
    _thumbnail->SetSprite(offer.icon);
    _thumbnail->SetNativeSize();
    SetBadge(badge);
}

void MarketItem::SetBadge(MarketBadge badge) {
    // With None the banner is hidden, though its texts are still set, to those of the value badge.
    _bannerRoot->SetActive(badge != MarketBadge::None);
    _bannerTopText->SetText(Translate(badge == MarketBadge::MostPopular ? "market.popular.top" : "market.value.top"));
    _bannerBottomText->SetText(
        Translate(badge == MarketBadge::MostPopular ? "market.popular.bottom" : "market.value.bottom"));
}

void MarketItem::DidPressScrollerItem() {
    if (const auto* coins = std::get_if<const MarketCoinData*>(&_offer)) return Publish(DidPressMarketCoinItem{*coins});
    // A null gem offer publishes nothing.
    if (const auto* gems = std::get<const MarketGemData*>(_offer)) Publish(DidPressMarketGemItem{gems});
}

void MarketFreeItem::SetCoinData(const MarketCoinData& offer) {
    _priceIcon->SetSprite(offer.icon);
    _priceText->SetTerm(offer.textKey.path);
}

void MarketConfirmFrame::ShowCoins(const MarketCoinData& offer) {
    _coinData = &offer;
    _icon->SetSprite(offer.icon);
    _titleText->SetTerm(offer.title.path);
    _amountText->SetText(std::to_string(offer.coinCount));
    ShowGemPrice(*_costText, offer.gemCost);
    Show();
}

void MarketConfirmFrame::DidPressBuy() {
    // Turns away presses while the frame is closed; ShowCoins sets _coinData before it opens the
    // frame.
    if (!IsOpen()) return;
    auto& player = PlayerDataController::Get();
    if (!player.CanAffordPremium(_coinData->gemCost)) {
        // With a cost of 80 and 50 gems in hand, the signal carries 30. Nothing is spent and the
        // frame is not hidden here.
        return Publish(LoadNeedMoreGemsSignal{_coinData->gemCost - player.Premium()});
    }
    player.SpendPremium(_coinData->gemCost);
    player.EarnCoins(_coinData->coinCount);
    Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = true});
    AnimatedHide();
}

}  // namespace Fizzwick2
