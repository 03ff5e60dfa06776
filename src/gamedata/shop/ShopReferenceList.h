#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "engine/core/OrderedMap.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/shop/ShopTypes.h"

namespace Fizzwick2 {

enum class ItemBoostedState { Normal, Boosted };
REFLECT_ENUM(ItemBoostedState, Normal, Boosted);

/// How an item's card looks in one state.
struct ShopItemAssetReference {
    Asset<Sprite> frameSprite;
    Asset<Sprite> levelIconSprite;

    REFLECT_RECORD(ShopItemAssetReference, frameSprite, levelIconSprite);
};

/// How the shop shows one kind of attribute.
struct ShopAttributeReference {
    IconSprite mainSprite;
    std::vector<IconSprite> variants;
    /// Follows each value.
    std::string suffix;

    /// 0 is the main sprite, and so is a variant that there is none of.
    const IconSprite& SpriteVariant(int index) const {
        return index >= 1 && index <= std::ssize(variants) ? variants[index - 1] : mainSprite;
    }

    REFLECT_RECORD(ShopAttributeReference, mainSprite, variants, suffix);
};

/// The icons, units and card looks of the shop screens.
struct ShopReferenceList : Table {
    OrderedMap<ItemBoostedState, ShopItemAssetReference> itemDisplays;
    OrderedMap<ShopItemAttributeType, ShopAttributeReference> shopItemRefs;
    OrderedMap<FurnishingAttributeType, ShopAttributeReference> furnishingRefs;
    /// The coloured ground of an item's picture.
    OrderedMap<ShopItemType, Asset<Sprite>> shopItemPlates;
    OrderedMap<FurnishingType, Asset<Sprite>> furnishingPlates;

    // The table must have whatever is asked for.
    const ShopItemAssetReference& AssetReferenceForState(ItemBoostedState state) const {
        return itemDisplays.at(state);
    }
    const ShopAttributeReference& ReferenceForAttribute(ShopItemAttributeType type) const {
        return shopItemRefs.at(type);
    }
    const ShopAttributeReference& ReferenceForAttribute(FurnishingAttributeType type) const {
        return furnishingRefs.at(type);
    }

    REFLECT(ShopReferenceList, Table, itemDisplays, shopItemRefs, furnishingRefs, shopItemPlates, furnishingPlates);
};

}  // namespace Fizzwick2
