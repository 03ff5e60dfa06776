/*
 * Shows one shop item or furnishing and turns presses into purchases, restocks and boosts.
 * ShowData stores the entry, and RefreshData redraws the whole window from it. Resource events,
 * purchases, restocks, the boost window and the end of a boost all come back to RefreshData, so
 * the parts of the window change together. Prices and stock are read again at the moment of a
 * press, not taken from what is on display. A bought level is handed on to the upgrade window,
 * which celebrates it.
 */
#include "screens/map/shop/ShopInfoUI.h"

#include <algorithm>
#include <string>

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Format.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/TutorialSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/shop/VenueUIBoost.h"
#include "screens/map/shop/VenueUIUpgrade.h"
#include "screens/market/MarketSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

/// A venue's appetizers, and what topping them up would bring and cost.
struct AppetizerStock {
    // A top-up is cut to the room left: with a capacity of 20, 15 stored and a purchase quantity
    // of 10, quantity is 5. It is zero or less once the stock is full, which callers take as
    // nothing to buy. The gem price is read as it is and does not shrink with the quantity.
    explicit AppetizerStock(const VenueData& venue) {
        const auto& venues = VenueDataController::Get();
        const auto value = [&](ShopItemAttributeType attribute) {
            return venues.GetShopItemIntValueForKeys(venue.VenueID(), venue.appetizerKey, ShopItemType::Appetizer,
                                                     attribute);
        };
        stored = venues.AppetizersForVenue(venue.VenueID());
        capacity = value(ShopItemAttributeType::Capacity);
        quantity = std::min(value(ShopItemAttributeType::PurchaseQuantityInternal), capacity - stored);
        gems = value(ShopItemAttributeType::PurchaseCostInternal);
    }

    int stored, capacity, quantity, gems;
};

std::string TagsOf(const BaseShopData& item) {
    const std::string& type = Translate(item.displayItemType);
    return item.displayItemSubtype == DisplayItemSubtype::None ? type
                                                               : type + " • " + Translate(item.displayItemSubtype);
}

// Expects a price that the player cannot afford. Coins are checked first, so a player short of
// both is asked for coins only; if the coins suffice, the gems must be what is lacking. The signal
// carries the shortfall: a price of 500 with 320 coins in hand asks for 180.
void AskForMore(ResourceValues price) {
    const auto& player = PlayerDataController::Get();
    if (!player.CanAffordCoins(price.Coins()))
        return MessageBroker::Publish(LoadNeedMoreCoinsSignal{price.Coins() - player.Coins()});
    MessageBroker::Publish(LoadNeedMoreGemsSignal{price.Premium() - player.Premium()});
}

}  // namespace

REGISTER_COMPONENT(ShopInfoUI);

// Each enabling starts without a free purchase, so an offer that was not used does not carry over
// to the next time the window opens.
void ShopInfoUI::OnEnable() {
    SequenceFrame::OnEnable();
    SetFree(false);
    ReceiveWhileEnabled<TutorialMakeShopItemFree>([this] { SetFree(true); });
    ReceiveWhileEnabled<TutorialCloseVenueUI>(&ShopInfoUI::Hide);
    ReceiveWhileEnabled<UpdateResourceEvent>(&ShopInfoUI::RefreshData);
}

void ShopInfoUI::SetFree(bool free) {
    _overrideCoinCost = free;
    _freeMarker->SetActive(free);
}

// The window is shown before it is filled, because RefreshData returns at once while the window is
// not active.
void ShopInfoUI::ShowData(ShopEntry entry) {
    _entry = entry;
    Show();
    TakeBackKey();
    RefreshData();
}

void ShopInfoUI::DidPressBack() {
    AnimatedHide();
    ReleaseBackKey();
}

void ShopInfoUI::RefreshData() {
    // A resource event can arrive before any entry has been set, and there is then nothing to
    // draw.
    if (!_entry || !IsActiveAndEnabled()) return;
    const BaseShopData& item = _entry->Data();
    _title->SetTerm(item.ItemName());
    _tags->SetText(TagsOf(item));
    _description->SetTerm(item.ItemDescription());
    _portrait->Show(*_entry, _entry->Level());
    ShopAttributeItem::Fill(_attributeItems, *_entry, _entry->Level(), true);
    RefreshCost();
    RefreshStock();
    RefreshBoost();
}

void ShopInfoUI::RefreshCost() {
    _upgradeRoot->SetActive(!_entry->IsMaxed());
    _maxedRoot->SetActive(_entry->IsMaxed());
    // A maxed item has no next level, so its cost and reward must not be looked up.
    if (_entry->IsMaxed()) return;

    const int level = _entry->Level();
    const ResourceValues cost = _entry->Data().UpgradeCostToLevelUp(level);
    const auto& player = PlayerDataController::Get();
    _coinCost->SetPrice(cost.Coins(), player.Coins());
    _gemCost->SetPrice(cost.Premium(), player.Premium());
    _experienceText->SetText(Format("+{0}", _entry->Data().ExperienceRewardForLevel(level).PatronPoints()));
    // Level 0 means not built yet, so the first purchase is labelled as building and later ones as
    // upgrading.
    _upgradeLabel->SetTerm(level == 0 ? "action.build" : "action.upgrade");
}

// Only appetizers have a stock, so for anything else the bar and the button are hidden before
// AppetizerStock is worked out.
void ShopInfoUI::RefreshStock() {
    _stockBar->Owner()->SetActive(_entry->IsAppetizer());
    if (!_entry->IsAppetizer()) return _restockButton->SetActive(false);

    const AppetizerStock stock(_entry->Venue());
    // The divisor is at least 1, which keeps a capacity of zero from dividing by zero. With 15
    // stored of 20 the bar stands at 0.75 and reads "15 / 20".
    _stockBar->SetProgress(static_cast<float>(stock.stored) / std::max(stock.capacity, 1),
                           Format("{0} / {1}", stock.stored, stock.capacity));
    _restockButton->SetActive(stock.quantity > 0);
    _restockQuantity->SetText(Format("(+{0})", stock.quantity));
    _restockCost->SetPrice(stock.gems, PlayerDataController::Get().Premium());
}

void ShopInfoUI::RefreshBoost() {
    const bool boosted = _entry->IsBoosted();
    // A boost is offered only for a collector that has been built and has no boost running.
    _boostButton->SetActive(_entry->Collector() != CollectorType::None && _entry->Level() > 0 && !boosted);
    _boostStatus->SetActive(boosted);
    // RefreshData runs often, so the old countdown is stopped before another starts; otherwise
    // several would write to the same label.
    _countdown.Stop();
    if (boosted) _countdown = StartRoutine(BoostTimerRoutine());
}

Routine ShopInfoUI::BoostTimerRoutine() {
    // Waiting before the first check keeps this from refreshing inside the refresh that started it.
    do {
        const TimeSpan left = VenueDataController::Get().BoostTimeLeft(_entry->VenueID(), _entry->Collector());
        // The hours are the total and the rest are clock parts, so 25 hours and 10 minutes reads
        // "25:10:00" and does not wrap at a day.
        _boostTimer->SetText(Format("{0}:{1:mm}:{1:ss}", static_cast<int>(left.TotalHours()), left));
        co_await Seconds(1);
    } while (_entry->IsBoosted());
    // The boost is over, so this refresh brings back the boost button and starts no new countdown.
    RefreshData();
}

void ShopInfoUI::DidPressBuy() {
    if (_entry->IsMaxed() || IsHiding()) return;
    // Despite its name, the override drops the whole price, gems included. The price is worked out
    // before Upgrade, which raises the level it depends on.
    const ResourceValues price =
        _overrideCoinCost ? ResourceValues() : _entry->Data().UpgradeCostToLevelUp(_entry->Level());
    if (!PlayerDataController::Get().CanAfford(price)) return AskForMore(price);

    // The offer is good for one purchase, so it ends here. The upgrade window must be filled after
    // Upgrade, since it takes the level before the current one as the old state.
    SetFree(false);
    _entry->Upgrade(price);
    _upgradeUI->SetData(*_entry);
    RefreshData();
}

// The stock is counted afresh, so the quantity granted fits the room there is now. A full stock or
// too few gems ends the press without a message, unlike DidPressBuy.
void ShopInfoUI::DidPressRestock() {
    const AppetizerStock stock(_entry->Venue());
    auto& player = PlayerDataController::Get();
    if (stock.quantity <= 0 || !player.CanAffordPremium(stock.gems)) return;

    player.SpendPremium(stock.gems);
    VenueDataController::Get().EarnAppetizersForVenue(_entry->VenueID(), stock.quantity);
    // Saved once the gems are spent and the appetizers granted, so that both changes are made by
    // then.
    player.Save(SaveDataType::SoftData);
    AnalyticsController::Get().TriggerAppetizersPurchased(_entry->VenueID(), stock.quantity, stock.gems);
    RefreshData();
}

void ShopInfoUI::DidPressBoost() {
    if (!IsHiding()) _boostUI->ShowData(*_entry);
}

}  // namespace Fizzwick2
