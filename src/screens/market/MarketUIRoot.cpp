/*
 * Fills a scrolling list with the offers of the market table, turns it to the requested tab and
 * passes presses on. A gem offer goes to the purchase manager once its checks pass, while a coin
 * offer goes to the confirm frame. The listing is taken once at start-up, and every later answer
 * about counts, sizes, cells and tab positions comes from it. The header changes published at the
 * start are reversed in DidPressBack.
 */
#include "screens/market/MarketUIRoot.h"

#include "commerce/store/PurchaseManager.h"
#include "online/PlayFabSyncManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/market/MarketUISceneData.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {
namespace {

const Vec2 SingleCellSize{290.5f, 305.5f};
const Vec2 DoubleCellSize{293, 636};

}  // namespace

REGISTER_COMPONENT(MarketUIRoot);

Routine MarketUIRoot::InitializeRoutine() {
    Publish<HidePlayerInfo>();
    // Saving has to come before the hide below, or ReturnVenuePPShownState would later bring back
    // a hidden panel.
    Publish<SaveVenuePPShownState>();
    Publish<HideVenuePPExperience>();
    Publish(PinPlayerHeader{true});
    Receive<DidPressMarketGemItem>(&MarketUIRoot::BuyGems);
    Receive<DidPressMarketCoinItem>(
        [this](const DidPressMarketCoinItem& pressed) { _confirmFrame->ShowCoins(*pressed.marketCoinData); });
    Receive<ShowMarketSignal>([this](const ShowMarketSignal& request) {
        _confirmFrame->AnimatedHide();
        SelectTab(request.tab);
    });

    Open();
    // Must be filled before the scroller reloads, because the delegate methods answer from it.
    _listing = _marketList->GetActiveMarketListing();
    _gridScroller->SetDelegate(this);
    _gridScroller->ReloadData();
    _gridScroller->OnGridScrollAction.Add(this, &MarketUIRoot::DidScroll);
    DidScroll(0);
    co_await NextFrame();
    const auto* data = SceneData<MarketUISceneData>();
    // Loaded without scene data, the market starts on the gems.
    SelectTab(data ? data->tabToShow : MarketTabs::Gems);
}

void MarketUIRoot::SelectTab(MarketTabs tab) {
    const int line = _listing.GetIndexForTab(tab);
    line == 0 ? _gridScroller->Scroll(0) : _gridScroller->ScrollToIndex(line);  // The first keeps its margin.
}

void MarketUIRoot::DidScroll(float position) {
    const int line = _listing.GetIndexForTab(MarketTabs::Coins);
    // The position is compared as a fraction of the scroller's length. A coin section at offset
    // 1200 of 3000 lights its tab once the position passes 0.4. The line count test comes first so
    // that an empty list is not indexed.
    const bool showsCoins = line < _gridScroller->LineCount() &&
                            position > _gridScroller->Lines()[line].offset / _gridScroller->LengthAlongAxis();
    _gemsTab->SetActive(!showsCoins);
    _coinsTab->SetActive(showsCoins);
}

void MarketUIRoot::BuyGems(const DidPressMarketGemItem& pressed) {
    const MarketGemData& offer = *pressed.marketGemData;
    if (PlayerDataController::Get().CanPurchasePremium(offer.amount) && PlayFabSyncManager::Instance()->IsOnline()) {
        PurchaseManager::Instance()->Purchase(offer.inappID);
    }
}

void MarketUIRoot::DidPressBack() {
    Close([] {
        Publish(PinPlayerHeader{false});
        Publish<ShowPlayerInfo>();
        Publish<ReturnVenuePPShownState>();
    });
}

Vec2 MarketUIRoot::GetCellViewSize(QuillGridScroller& /*scroller*/, int line) {
    return _listing.lines.at(line).cellType == MarketItemCellSize::Double ? DoubleCellSize : SingleCellSize;
}

Ref<QuillScrollerItem> MarketUIRoot::GetCellView(QuillGridScroller& scroller, int cellIndex) {
    const MarketListing::Offer& offer = _listing.marketItems.at(cellIndex);
    const auto* coins = std::get_if<const MarketCoinData*>(&offer);
    // Only coin offers are tested for the free cell, so a gem offer gets the ordinary one whatever
    // its prefabType.
    if (coins && (*coins)->prefabType == MarketPrefabCellType::FreeOffer) {
        const auto cell = scroller.TakeCell<MarketFreeItem>(_freeOfferPrefab);
        cell->SetCoinData(**coins);
        return cell;
    }
    const auto cell = scroller.TakeCell<MarketItem>(_itemsPrefab);
    coins ? cell->SetCoinData(**coins) : cell->SetGemData(*std::get<const MarketGemData*>(offer));
    return cell;
}

}  // namespace Fizzwick2
