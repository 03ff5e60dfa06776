#pragma once

#include <string>
#include <vector>

#include "gamedata/shop/ShopReferenceList.h"
#include "gamedata/venues/VenueData.h"

namespace Fizzwick2 {

enum class ShopPurchaseType { ShopItem, Furnishing };

/// One row of an item's description.
struct ShopAttribute {
    std::string name;
    IconSprite icon;
    std::string suffix;
    std::vector<float> values;  ///< From level 0.
    bool doublesWithBoost = false;
};

/// A shop item or a furnishing of a venue, with the player's progress in it. Everything is read live.
class ShopEntry {
public:
    ShopEntry(const VenueData& venue, const ShopItemData& item) : _venue(&venue), _shopItem(&item) {}
    ShopEntry(const VenueData& venue, const FurnishingData& item) : _venue(&venue), _furnishing(&item) {}
    /// In display order.
    static std::vector<ShopEntry> All(const VenueData& venue, ShopPurchaseType type);

    const VenueData& Venue() const { return *_venue; }
    int VenueID() const { return _venue->VenueID(); }
    const BaseShopData& Data() const;
    /// Null for a shop item.
    const FurnishingData* Furnishing() const { return _furnishing; }
    bool IsAppetizer() const { return _shopItem && _shopItem->itemType == ShopItemType::Appetizer; }
    /// None for whatever cannot be boosted.
    CollectorType Collector() const;

    int Level() const;
    bool IsUnlocked() const;
    bool IsMaxed() const { return Level() >= Data().maxLevel; }
    bool IsNew() const;
    bool IsBoosted() const;
    /// Whether there is a next level and the player can pay for it.
    bool CanBuy() const;

    /// An item that is not built yet shows its first picture.
    Asset<Sprite> Picture(int level) const;
    Asset<Sprite> Plate() const;
    const ShopItemAssetReference& Look() const;
    /// Those that the player is shown.
    std::vector<ShopAttribute> Attributes() const;

    void MarkSeen() const;
    /// Takes the price, grants the venue experience, raises the level by one, saves and reports it.
    void Upgrade(ResourceValues price) const;

private:
    void ReportUpgrade(ResourceValues price, int patronPoints) const;
    void ReportMilestone() const;

    const VenueData* _venue;
    const ShopItemData* _shopItem = nullptr;
    const FurnishingData* _furnishing = nullptr;
};

}  // namespace Fizzwick2
