#pragma once

#include <map>
#include <variant>

#include "commerce/store/ProductTables.h"
#include "engine/render/Sprite.h"
#include "engine/text/Term.h"
#include "screens/market/MarketSignals.h"

namespace Fizzwick2 {

enum class MarketBadge { None, MostPopular, BestValue };
REFLECT_ENUM(MarketBadge, None, MostPopular, BestValue);

/// Two single offers share a line of the list.
enum class MarketItemCellSize { Single = 1, Double };
REFLECT_ENUM(MarketItemCellSize, Single, Double);

enum class MarketPrefabCellType { Packs = 1, Vaults, Items, FreeOffer };
REFLECT_ENUM(MarketPrefabCellType, Packs, Vaults, Items, FreeOffer);

/// What all offers have.
struct MarketData {
    Term title;
    Asset<Sprite> icon;
    MarketBadge badge = MarketBadge::None;
    MarketItemCellSize cellType = MarketItemCellSize::Single;
    MarketPrefabCellType prefabType = MarketPrefabCellType::Items;

    REFLECT_RECORD(MarketData, title, icon, badge, cellType, prefabType);
};

/// Gems from the store.
struct MarketGemData : MarketData {
    int amount = 0;
    std::string placeholderPrice;  ///< Shown while the store names none.
    std::string inappID;

    /// The store's price, as the market writes it.
    std::string PriceText() const;

    REFLECT(MarketGemData, MarketData, amount, placeholderPrice, inappID);
};

/// Coins for gems.
struct MarketCoinData : MarketData {
    int gemCost = 0;
    int coinCount = 0;
    Term textKey;  ///< Of a free offer.

    REFLECT(MarketCoinData, MarketData, gemCost, coinCount, textKey);
};

/// The offers laid out in lines, a section for each tab. It points into the table that made it.
struct MarketListing {
    using Offer = std::variant<const MarketGemData*, const MarketCoinData*>;

    struct Line {
        MarketItemCellSize cellType;
        int offerCount;
    };

    std::vector<Offer> marketItems;
    std::vector<Line> lines;
    std::map<MarketTabs, int> lineIndex;

    /// A tab without a section begins at the first line.
    int GetIndexForTab(MarketTabs tab) const { return lineIndex.contains(tab) ? lineIndex.at(tab) : 0; }
};

struct MarketList : Table {
    std::vector<MarketGemData> gemsForSale;
    std::vector<MarketCoinData> coinsForSale;
    /// What the store's products really grant, which the offers must agree with.
    Asset<InAppList> products;

    MarketListing GetActiveMarketListing() const;
    /// The offer that sells that product, if any does.
    const MarketGemData* GemOfferFor(std::string_view inappID) const;
    void Check() const override;

    REFLECT(MarketList, Table, gemsForSale, coinsForSale, products);
};

}  // namespace Fizzwick2
