#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Table.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "gamedata/levels/ClassicOrderList.h"
#include "gamedata/levels/OrderList.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/shop/ShopCatalogue.h"
#include "gamedata/venues/RecipeList.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

/// One venue level.
struct VenueLevelStat {
    /// The running total of venue experience at which the venue leaves this level.
    std::uint64_t levelExp = 0;
    /// The relative chance of each rarity for an arriving patron.
    OrderedMap<PatronRarity, float> odds;
    /// Granted on reaching this level.
    ResourceValues reward;

    /// `security` moves that many hundredths of odds from common patrons to legendary ones.
    PatronRarity GetRandomRarity(int security) const;

    REFLECT_RECORD(VenueLevelStat, levelExp, odds, reward);
};

/// Everything that designers author for one venue. Its level indices run through the normal levels, then the
/// challenges, then the classic mode and the endless mode.
struct VenueData : Table {
    VenueEnum venueIndex = VenueEnum::PotionShop;
    // Term keys.
    std::string venueName;
    std::string venueShortName;
    std::string venueDescription;
    std::vector<std::string> highlightsText;
    Asset<Sprite> picture;  ///< The venue from outside, as its screens show it.

    ResourceValues unlockCost;
    int playerLevelUnlock = 0;
    /// The key of the shop item that is this venue's appetizer.
    std::string appetizerKey;
    Asset<RecipeList> recipes;

    std::vector<Asset<OrderList>> levelData;
    std::vector<Asset<OrderList>> challengeData;
    Asset<ClassicOrderList> classicData;
    Asset<ClassicOrderList> endlessData;

    /// From venue level 1.
    std::vector<VenueLevelStat> venueLevelStat;
    ShopCatalogue<ShopItemData> shopItems;
    ShopCatalogue<FurnishingData> furnishings;
    std::vector<RecommendedItem> shopItemRecommendations;
    std::vector<RecommendedItem> furnishingRecommendations;

    int VenueID() const { return static_cast<int>(venueIndex); }

    int NormalLevelCount() const { return static_cast<int>(levelData.size()); }
    int ChallengeLevelCount() const { return static_cast<int>(challengeData.size()); }
    int ClassicIndex() const { return NormalLevelCount() + ChallengeLevelCount(); }
    int EndlessIndex() const { return ClassicIndex() + 1; }
    /// A challenge is worth one.
    int TotalStars() const;

    LevelType GetLevelTypeForIndex(int index) const;
    /// The two modes show as hearts.
    LevelGoalType GetGoalTypeForIndex(int index) const;
    /// The index among the normal levels or among the challenges; 0 for the modes.
    int LevelValue(int index) const;
    /// The number that the player sees; 0 for the modes.
    int LevelNumberVisible(int index) const { return index < ClassicIndex() ? LevelValue(index) + 1 : 0; }
    /// Null for the modes.
    Asset<OrderList> OrderListForIndex(int index) const;

    /// The key or index must be one of this venue's.
    const ShopItemData& ShopItemDataForKey(std::string_view key) const {
        return Expect(shopItems.Find(key), "shop item", key);
    }
    const ShopItemData& ShopItemDataForIndex(int index) const { return shopItems.Items().at(index); }
    const FurnishingData& FurnishingDataForKey(std::string_view key) const {
        return Expect(furnishings.Find(key), "furnishing", key);
    }
    const FurnishingData& FurnishingDataForIndex(int index) const { return furnishings.Items().at(index); }

    std::vector<const ShopItemData*> ShopItemsSortedByDisplayOrder() const { return shopItems.SortedByDisplayOrder(); }
    std::vector<const FurnishingData*> FurnishingSortedByDisplayOrder() const {
        return furnishings.SortedByDisplayOrder();
    }
    int TotalShopItemLevels() const { return shopItems.TotalLevels(); }
    int TotalFurnishingLevels() const { return furnishings.TotalLevels(); }
    /// The furnishings that the map shows.
    std::vector<std::string> SnapshotFurnishingKeys() const;

    /// The running total that ends a venue level; 0 for level 0 and for the last level.
    std::uint64_t GetVenueExpRequirementForLevel(int currentLevel) const;
    /// Both take a row: the venue level less 1.
    ResourceValues GetRewardOnLevelUp(int row) const { return venueLevelStat.at(row).reward; }
    PatronRarity GetRandomPatronRarity(int row, int security) const {
        return venueLevelStat.at(row).GetRandomRarity(security);
    }

    void Check() const override;

    REFLECT(VenueData, Table, venueIndex, venueName, venueShortName, venueDescription, highlightsText, picture,
            unlockCost, playerLevelUnlock, appetizerKey, recipes, levelData, challengeData, classicData, endlessData,
            venueLevelStat, shopItems, furnishings, shopItemRecommendations, furnishingRecommendations);
};

}  // namespace Fizzwick2
