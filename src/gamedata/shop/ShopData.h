#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "framework/Prelude.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/common/Resources.h"
#include "gamedata/shop/ShopTypes.h"

namespace Fizzwick2 {

/// One upgrade step, written `{coins: 120, gems: 2, pp: 10}`.
struct ShopPurchaseValues {
    ResourceValues cost;
    ExperienceValues expReward;

    static ShopPurchaseValues FromNode(const Node& node);
};

/// A number that grows with an item's level.
template <class Type>
struct LevelledAttribute {
    Type type{};
    /// From level 1.
    std::vector<float> value;
    /// Which of the attribute's icons the shop shows.
    int thumbVariant = 0;

    /// An item that is not built yet has level 0, and the value 0.
    float FloatForLevel(int level) const { return level == 0 ? 0 : value.at(level - 1); }
    int IntForLevel(int level) const { return static_cast<int>(FloatForLevel(level)); }
};

struct ShopItemAttribute : LevelledAttribute<ShopItemAttributeType> {
    /// Read by the game, but not shown in the shop.
    bool IsInternal() const;

    REFLECT_RECORD(ShopItemAttribute, type, value, thumbVariant);
};

struct FurnishingAttribute : LevelledAttribute<FurnishingAttributeType> {
    /// The shop shows the value doubled while the collector is boosted.
    bool toggleBoostSprite = false;

    REFLECT_RECORD(FurnishingAttribute, type, value, thumbVariant, toggleBoostSprite);
};

/// The attributes of all the items of one type in a venue, such as the three that make up the red tub.
template <class Attribute>
class AttributeGroup {
public:
    using Type = decltype(Attribute::type);

    /// False when the group already has an attribute of that type.
    bool AddAttribute(const Attribute& attribute) { return _attributeDict.emplace(attribute.type, attribute).second; }
    /// The group must have the attribute.
    int IntForType(Type type, int level) const { return _attributeDict.at(type).IntForLevel(level); }
    float FloatForType(Type type, int level) const { return _attributeDict.at(type).FloatForLevel(level); }

private:
    std::map<Type, Attribute> _attributeDict;
};

using ShopItemAttributeGroup = AttributeGroup<ShopItemAttribute>;
using FurnishingAttributeGroup = AttributeGroup<FurnishingAttribute>;

/// What shop items and furnishings have in common.
struct BaseShopData {
    std::string itemKey;
    /// The item's position in its venue's list.
    int saveIndex = 0;
    int minLevel = 1;
    int maxLevel = 3;
    std::string localizationItemKey;
    DisplayItemType displayItemType = DisplayItemType::Equipment;
    DisplayItemSubtype displayItemSubtype = DisplayItemSubtype::None;
    int displayOrder = 0;
    /// How many of the venue's levels unlock it.
    int levelRequirement = 0;
    /// From level 1.
    std::vector<Asset<Sprite>> thumbnails;
    /// Entry L is the step from level L to the next.
    std::vector<ShopPurchaseValues> purchaseValues;

    /// Term keys.
    std::string ItemName() const { return TermKey(localizationItemKey, ".name"); }
    std::string ItemDescription() const { return TermKey(localizationItemKey, ".description"); }

    bool MeetsLevelRequirement(int levelsPlayed) const { return levelsPlayed >= levelRequirement; }
    int ClampLevel(int level) const { return std::max(std::min(level, maxLevel), minLevel); }
    /// Null for an item without pictures.
    Asset<Sprite> GetIconForLevel(int level) const { return thumbnails.empty() ? nullptr : thumbnails.at(level - 1); }
    /// Both take the level that the item has before the upgrade.
    ResourceValues UpgradeCostToLevelUp(int level) const { return purchaseValues.at(level).cost; }
    ExperienceValues ExperienceRewardForLevel(int level) const { return purchaseValues.at(level).expReward; }

    REFLECT_RECORD(BaseShopData, itemKey, minLevel, maxLevel, localizationItemKey, displayItemType, displayItemSubtype,
                   displayOrder, levelRequirement, thumbnails, purchaseValues);
};

/// An upgradable part of a station, or an ingredient.
struct ShopItemData : BaseShopData {
    ShopItemType itemType{};
    std::vector<ShopItemAttribute> attributes;

    REFLECT(ShopItemData, BaseShopData, itemType, attributes);
};

/// An upgradable part of the venue itself, or one of its collectors.
struct FurnishingData : BaseShopData {
    FurnishingType itemType{};
    std::vector<FurnishingAttribute> attributes;
    /// The map shows it, and builds it when its level has risen.
    bool saveOnSnapshot = false;
    bool boostable = false;
    int boostGemCost = 0;
    /// Its graphic on the map.
    Asset<Prefab> graphicTemplate;

    REFLECT(FurnishingData, BaseShopData, itemType, attributes, saveOnSnapshot, boostable, boostGemCost,
            graphicTemplate);
};

/// An upgrade that the venue screen points at, with the level to upgrade from.
struct RecommendedItem {
    std::string itemKey;
    int level = 0;

    REFLECT_RECORD(RecommendedItem, itemKey, level);
};

}  // namespace Fizzwick2
