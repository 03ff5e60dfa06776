/*
 * Arranges the offers into lines and looks up gem prices. GetActiveMarketListing puts the gem
 * section before the coin section, and each section records where its lines begin. Check compares
 * every gem offer with the product table.
 */
#include "screens/market/MarketList.h"

#include <algorithm>

#include "commerce/store/PurchaseManager.h"
#include "framework/util/DecimalExtension.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {
namespace {

void AddSection(MarketListing& listing, MarketTabs tab, const auto& offers) {
    // The index of the section's first line; after four gem lines the coins start at 4.
    listing.lineIndex[tab] = static_cast<int>(listing.lines.size());
    bool isPairOpen = false;
    for (const auto& offer : offers) {
        // Points into the table, so a listing must not outlive the MarketList or a change to its
        // offers.
        listing.marketItems.emplace_back(&offer);
        const bool isSingle = offer.cellType == MarketItemCellSize::Single;
        if (isSingle && isPairOpen) {
            ++listing.lines.back().offerCount;
        } else {
            listing.lines.push_back({offer.cellType, 1});
        }
        // Three Single offers followed by one of another size give lines of 2, 1 and 1 offers: the
        // other size closes a half-filled pair.
        isPairOpen = isSingle && !isPairOpen;
    }
}

}  // namespace

std::string MarketGemData::PriceText() const {
    const PurchaseManager& store = *PurchaseManager::Instance();
    if (store.GetPriceForProductId(inappID).empty()) return placeholderPrice;
    const std::string currency = store.GetCurrencyCodeForProductId(inappID);
    return currency + " " + DecimalExtension::FormatCurrency(store.GetDecimalPriceForProductId(inappID), currency);
}

const MarketGemData* MarketList::GemOfferFor(std::string_view inappID) const {
    const auto offer = std::ranges::find(gemsForSale, inappID, &MarketGemData::inappID);
    return offer == gemsForSale.end() ? nullptr : &*offer;
}

REGISTER_TABLE(MarketList);

MarketListing MarketList::GetActiveMarketListing() const {
    MarketListing listing;
    AddSection(listing, MarketTabs::Gems, gemsForSale);
    AddSection(listing, MarketTabs::Coins, coinsForSale);
    return listing;
}

void MarketList::Check() const {
    for (const MarketGemData& offer : gemsForSale) {
        const InAppData* product = products->GetInAppDataForID(offer.inappID);
        Require(product && product->resources.Premium() == offer.amount,
                "the store has no product {} that grants {} gems", offer.inappID, offer.amount);
    }
}

}  // namespace Fizzwick2
