/*
 * Holds a venue's authored data against what the game code looks up by key, type, level and index.
 * The lists of needed items and furnishings are the reference, and shared templates compare both
 * catalogues with them. The checks build on each other: CheckVenue runs the shop checks before the
 * level checks, because the latter read the footpath furnishing without testing for it. Within a
 * function, too, later lines dereference what an earlier Require has established, so checks can't
 * be reordered freely.
 */
#include "gamedata/venues/VenueChecks.h"

#include <span>

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"
#include "gamedata/venues/VenueData.h"

namespace Fizzwick2 {

namespace {

// Applies to the attributes of a shop item that are not internal, but to all attributes of a
// furnishing.
constexpr int AttributeRowsInShop = 4;
// The highest value that an attribute picked out by CountsPlaces may reach at any level.
constexpr int PlacesAtAStation = 3;

/// An item that the game reads by its key, and the attributes that it reads at that item's level.
template <class Type, class AttributeType>
struct Needed {
    // Views a string literal from the lists below, so it stays valid however long the list is
    // kept.
    std::string_view key;
    Type type;
    std::vector<AttributeType> attributes;
};
using NeededItems = std::vector<Needed<ShopItemType, ShopItemAttributeType>>;
using NeededFurnishings = std::vector<Needed<FurnishingType, FurnishingAttributeType>>;

// Each row gives a key, the type that the item must have and the attributes that must be present.
// An item may carry further attributes, and a venue may have further shop items, without failing.
// Several rows can share a type, as the tub, the pump and the essence of one colour do, each
// supplying different attributes of it.
NeededItems ItemsThatStationsRead(const VenueData& venue) {
    using enum ShopItemType;
    using enum ShopItemAttributeType;
    // Shared by the rows that need the same set. The order within a set has no effect, since
    // CheckCatalogue searches for each attribute separately.
    const std::vector stock{StockQuantity, RestockTime}, dish{Price, PatienceRestored};
    const std::vector squid{Price, RestingTime}, carver{Price, CarvingTime, DestroyTime};
    const std::vector appetizer{Capacity, PatienceRestored, GratuityBonus, PurchaseQuantityInternal,
                                PurchaseCostInternal};
    if (venue.venueIndex == VenueEnum::PotionShop) {
        return {{"red_tub", RedColor, {Portions}},
                {"red_pump", RedColor, {PreparationTime}},
                {"red_essence", RedColor, {Price}},
                {"yellow_tub", YellowColor, {Portions}},
                {"yellow_pump", YellowColor, {PreparationTime}},
                {"yellow_essence", YellowColor, {Price}},
                {"blue_tub", BlueColor, {Portions}},
                {"blue_pump", BlueColor, {PreparationTime}},
                {"blue_essence", BlueColor, {Price}},
                {"single_tabletop", SinglePotion, {PreparationSpace}},
                {"single_shelf", SinglePotion, stock},
                {"single_bottle", SinglePotion, dish},
                {"double_tabletop", DoublePotion, {PreparationSpace}},
                {"double_shelf", DoublePotion, stock},
                {"double_bottle", DoublePotion, dish},
                {"cork_bin", Cork, stock},
                {"cork", Cork, {Price}},
                {"ribbon_bin", Ribbon, stock},
                {"ribbon", Ribbon, {Price}},
                {"grill", Grill, {PreparationSpace}},
                {"grill_dragon", Grill, {PreparationTime, OvercookTime}},
                {"fish_basket", Grill, stock},
                {"fish", Grill, dish},
                {"berries", Appetizer, appetizer},
                {"trashbin", Trash, {DiscardCost}}};
    }
    // Every venue other than PotionShop is held to this list, so a further venue with other items
    // needs a branch of its own.
    return {{"scroll_bin", Scroll, stock},
            {"scroll", Scroll, dish},
            {"stand_tabletop", Stand, {StorageSpace}},
            {"red_squid", RedSquid, squid},
            {"yellow_squid", YellowSquid, squid},
            {"blue_squid", BlueSquid, squid},
            {"curing_tabletop", Curing, {CuringSpace}},
            {"curing_oven", Curing, {CuringTime}},
            {"firestone_tabletop", FireStone, {PreparationSpace}},
            {"firestone_bin", FireStone, stock},
            {"firestone", FireStone, dish},
            {"icestone_tabletop", IceStone, {PreparationSpace}},
            {"icestone_bin", IceStone, stock},
            {"icestone", IceStone, dish},
            {"earthstone_tabletop", EarthStone, {PreparationSpace}},
            {"earthstone_bin", EarthStone, stock},
            {"earthstone", EarthStone, dish},
            {"raging_carver", RagingCarver, carver},
            {"echoing_carver", EchoingCarver, carver},
            {"lasting_carver", LastingCarver, carver},
            {"nuts", Appetizer, appetizer},
            {"trashbin", Trash, {DiscardCost}}};
}

// Unlike the shop items, this list is the same for all venues and also complete: CheckShop takes
// its size as the exact number of furnishings. Adding a row here therefore obliges every venue to
// author that furnishing.
NeededFurnishings FurnishingsThatTheGameReads() {
    using enum FurnishingType;
    using enum FurnishingAttributeType;
    // The three attributes that VenueDataController::CollectorOf reads. Mana is not required to
    // have them, and a missing one counts as 0 there.
    const std::vector collector{ProductionRate, Capacity, TimeToFill};
    return {{"mana", Mana, {MaxWorkers}},
            {"coins", Coins, collector},
            {"appetizer", Appetizer, collector},
            {"roof", VenueUpgrades, {MaxCombo}},
            {"signage", VenueUpgrades, {ComboIncrement}},
            {"countertop", VenueUpgrades, {ComboTime}},
            {"footpath", VenueUpgrades, {BonusPatrons}},
            {"lighting", VenueUpgrades, {BonusTime}},
            {"furniture", VenueUpgrades, {PatienceBonus}},
            {"decoration", VenueUpgrades, {GratuityBonus}}};
}

// Overloaded for both attribute types, so that CheckLevelsOf can ask the same question of shop
// items and furnishings.
bool CountsPlaces(ShopItemAttributeType type) {
    using enum ShopItemAttributeType;
    return type == PreparationSpace || type == StorageSpace || type == CuringSpace;
}
bool CountsPlaces(FurnishingAttributeType type) {
    return type == FurnishingAttributeType::MaxWorkers;
}

// Every list that is read by level must have exactly Levels entries, also for an item that starts
// at level 0. A shorter list would fail only once a player had upgraded far enough, which is why
// all of it is checked up front.
template <class Item>
void CheckLevelsOf(const Item& item) {
    constexpr int Levels = Constants::VENUEITEMS_MAXLEVEL;
    RequireTerms(item.ItemName(), item.ItemDescription());
    Require(item.maxLevel == Levels && (item.minLevel == 0 || item.minLevel == 1),
            "{} must run from level 0 or 1 to level {}", item.itemKey, Levels);
    RequireSize(item.purchaseValues, Levels, item.itemKey + ": purchaseValues");
    // Thumbnails may be left out altogether, but a partly filled list is refused.
    if (!item.thumbnails.empty()) RequireSize(item.thumbnails, Levels, item.itemKey + ": thumbnails");
    for (const auto& attribute : item.attributes) {
        const std::string name = fmt::format("{}: {}", item.itemKey, EnumName(attribute.type));
        // The size comes first because std::ranges::max below must not be given an empty list.
        RequireSize(attribute.value, Levels, name);
        // Looks at the highest value of all levels rather than the last one, so a list such as 1,
        // 4, 2 is refused although it ends within the limit of 3.
        Require(!CountsPlaces(attribute.type) || std::ranges::max(attribute.value) <= PlacesAtAStation,
                "{} may be at most {}", name, PlacesAtAStation);
    }
}

// Runs in three passes: the level lists of every item, then the needed keys with their types and
// attributes, then the recommendations. The furnishings and the shop items both go through here,
// with their own list of needs.
template <class Item>
void CheckCatalogue(const ShopCatalogue<Item>& catalogue, const auto& neededItems,
                    const std::vector<RecommendedItem>& recommendations) {
    std::ranges::for_each(catalogue.Items(), CheckLevelsOf<Item>);
    for (const auto& needed : neededItems) {
        const Item* item = catalogue.Find(needed.key);
        // The type must match as well as the key, because GetShopItemFloatValueForKeys and its
        // furnishing twin find a value through the group of the type. The loop below dereferences
        // item and relies on this line to stop a null one.
        Require(item && item->itemType == needed.type, "the game needs an item {} of type {}", needed.key,
                EnumName(needed.type));
        for (const auto type : needed.attributes) {
            const bool has =
                std::ranges::any_of(item->attributes, [type](const auto& attribute) { return attribute.type == type; });
            Require(has, "{} needs the attribute {}", needed.key, EnumName(type));
        }
    }
    for (const auto& [key, level] : recommendations) {
        const Item* item = catalogue.Find(key);
        // The recommended level is the one to upgrade from, so the next level must exist. If the
        // top level were 3, an item starting at 1 could be recommended from 1 or 2, but not from
        // 3.
        Require(item && level >= item->minLevel && level < item->maxLevel,
                "{} is recommended from level {}, but has no such upgrade", key, level);
    }
}

void CheckShop(const VenueData& venue) {
    CheckCatalogue(venue.shopItems, ItemsThatStationsRead(venue), venue.shopItemRecommendations);
    for (const ShopItemData& item : venue.shopItems.Items()) {
        Require(item.minLevel == 1, "{} must start at level 1, or its station would not work", item.itemKey);
        const auto shown = [](const ShopItemAttribute& attribute) { return !attribute.IsInternal(); };
        // The partition test wants all shown attributes before the internal ones: shown, shown,
        // internal passes, while shown, internal, shown fails. Internal ones don't count towards
        // the row limit.
        Require(std::ranges::is_partitioned(item.attributes, shown) &&
                    std::ranges::count_if(item.attributes, shown) <= AttributeRowsInShop,
                "{0} may show at most {1} attributes, and lists the Internal ones last", item.itemKey,
                AttributeRowsInShop);
    }
    // VenueDataController::RoomForAppetizers reads the capacity at the level of the item under
    // this key, so an item of another type would supply the wrong level.
    const ShopItemData* appetizer = venue.shopItems.Find(venue.appetizerKey);
    Require(appetizer && appetizer->itemType == ShopItemType::Appetizer, "appetizerKey must name the Appetizer item");

    const auto needed = FurnishingsThatTheGameReads();
    // All needed keys are distinct and CheckCatalogue insists on finding each, so an equal count
    // leaves no room for an extra or a duplicate furnishing.
    RequireSize(venue.furnishings.Items(), static_cast<int>(needed.size()), "furnishings");
    CheckCatalogue(venue.furnishings, needed, venue.furnishingRecommendations);
    for (const FurnishingData& furnishing : venue.furnishings.Items()) {
        Require(std::ssize(furnishing.attributes) <= AttributeRowsInShop, "{} may have at most {} attributes",
                furnishing.itemKey, AttributeRowsInShop);
    }
    // CheckCatalogue has already proved that these keys exist, which FurnishingDataForKey demands.
    for (const char* key : {"roof", "signage", "countertop"}) {
        Require(venue.FurnishingDataForKey(key).minLevel == 1, "{} must start at level 1, or there would be no combos",
                key);
    }
}

// The most patrons that the footpath adds at any of its levels. The result of FindBy is
// dereferenced untested, so this may run only after CheckShop has confirmed the furnishing, its
// attribute and a filled value list.
int MostExtraPatrons(const VenueData& venue) {
    const auto& attributes = venue.FurnishingDataForKey("footpath").attributes;
    return static_cast<int>(
        std::ranges::max(FindBy(attributes, &FurnishingAttribute::type, FurnishingAttributeType::BonusPatrons)->value));
}

// Takes the running index over normal levels and challenges. The modes are outside its range, as
// OrderListForIndex gives null for them.
void CheckLevel(const VenueData& venue, int index) {
    const bool isNormal = venue.GetLevelTypeForIndex(index) == LevelType::Normal;
    const std::string name = fmt::format("{} {}", isNormal ? "level" : "challenge", venue.LevelNumberVisible(index));
    const auto level = venue.OrderListForIndex(index);
    Require(level && level->venue == venue.venueIndex, "{} must be a level of this venue", name);
    // One target per star, matching VenueData::TotalStars, which counts a single star for a
    // challenge.
    RequireSize(level->goalTargets, isNormal ? Constants::STARSPERGAMELEVEL : 1, name + ": goalTargets");

    for (const OrderSet& set : level->orderSets) {
        for (const int order : set.orderValues) {
            // Both numbers count from 0, and only the message adds 1. If an order is first offered
            // at index 4, a patron at index 3 may not ask for it, and the message speaks of level
            // 5. Challenge indices follow all normal ones, so a challenge may use whatever a
            // normal level has opened.
            const int first = FirstLevelOffering(venue.venueIndex, order);
            Require(index >= first, "{}: the patron at {} s orders something that is not open before level {}", name,
                    set.entranceTime, first + 1);
        }
    }
    if (level->limit == LevelLimitType::Patrons) {
        // The limit grows with the footpath, so the list must cover the best case. A limit of 20
        // with a footpath that adds up to 5 needs 25 orderSets.
        const float patrons = level->limitValue + static_cast<float>(MostExtraPatrons(venue));
        Require(static_cast<float>(level->orderSets.size()) >= patrons,
                "{} needs {} orderSets, or with the best footpath it would never end", name, patrons);
    }
}

void CheckLevels(const VenueData& venue) {
    // The sizes are settled before the loop, which derives its range from them through
    // ClassicIndex.
    RequireSize(venue.levelData, Constants::LEVEL_COUNT_PER_VENUE, "levelData");
    RequireSize(venue.challengeData, Constants::CHALLENGE_COUNT_PER_VENUE, "challengeData");
    for (int index = 0; index < venue.ClassicIndex(); ++index) CheckLevel(venue, index);

    for (const auto& mode : {venue.classicData, venue.endlessData}) {
        // Tests each pointer before following it, and so also rules out a null classicData for the
        // check after the loop.
        Require(mode && mode->itemList && mode->itemList->venue == venue.venueIndex,
                "classicData and endlessData must be modes of this venue");
    }
    Require(venue.classicData->baseTimeLimit > 0, "the classic mode needs a baseTimeLimit");
}

}  // namespace

void CheckVenue(const VenueData& venue) {
    RequireTerms(venue.venueName, venue.venueShortName, venue.venueDescription);
    for (const std::string& highlight : venue.highlightsText) RequireTerms(highlight);
    Require(venue.recipes != nullptr, "a venue needs recipes");
    RequireSize(venue.venueLevelStat, Constants::MAX_VENUE_LEVEL, "venueLevelStat");
    RequireRising(venue.venueLevelStat, &VenueLevelStat::levelExp, "levelExp is a running total, and");
    // VenueLevelStat::GetRandomRarity draws from these odds, and an empty map would leave it with
    // nothing to choose.
    for (const VenueLevelStat& row : venue.venueLevelStat) Require(!row.odds.empty(), "every venue level needs odds");
    // Must stay ahead of CheckLevels, which relies on the footpath that is verified here.
    CheckShop(venue);
    CheckLevels(venue);
}

}  // namespace Fizzwick2
