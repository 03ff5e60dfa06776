/*
 * Defines the vocabulary that shop data is written in: which station or furnishing an item belongs
 * to, which numbers it carries per level, and how the shop classes it. Items and furnishings have
 * separate attribute enums, and these act as the keys of AttributeGroup and of the icon tables in
 * ShopReferenceList. Each enum is followed by a REFLECT_ENUM list of its names, so a change to an
 * enum has to be made in both places.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// The station a shop item belongs to. The items of one type share one set of attributes.
enum class ShopItemType {
    // Numbering starts at 1, so a value-initialized ShopItemType, as in a fresh ShopItemData, is 0
    // and equals none of these.
    RedColor = 1,
    YellowColor = 2,
    BlueColor = 3,
    SinglePotion = 4,
    DoublePotion = 5,
    Cork = 6,
    Ribbon = 7,
    Grill = 8,
    Appetizer = 9,
    Trash = 10,
    RedSquid = 11,
    YellowSquid = 12,
    BlueSquid = 13,
    Scroll = 14,
    Curing = 15,
    Stand = 16,
    RagingCarver = 17,
    EchoingCarver = 18,
    LastingCarver = 19,
    FireStone = 20,
    IceStone = 21,
    EarthStone = 22
};
// Repeats the enumerators by name, without their numbers.
REFLECT_ENUM(ShopItemType, RedColor, YellowColor, BlueColor, SinglePotion, DoublePotion, Cork, Ribbon, Grill, Appetizer,
             Trash, RedSquid, YellowSquid, BlueSquid, Scroll, Curing, Stand, RagingCarver, EchoingCarver, LastingCarver,
             FireStone, IceStone, EarthStone);

enum class ShopItemAttributeType {
    UpgradeCostCoins = 1,
    UpgradeCostGems = 2,
    XPReward = 3,
    PPReward = 4,
    Priority = 5,
    Cost = 6,
    Price = 7,
    GrowingTime = 8,
    FreezingTime = 9,
    MeltingTime = 10,
    ExpiryTime = 11,
    StorageSpace = 12,
    PreparationSpace = 13,
    Portions = 14,
    PortionsAtOnce = 15,
    PreparationTime = 16,
    PreparationCost = 17,
    StockQuantity = 18,
    RestockTime = 19,
    RestockCost = 20,
    DiscardCost = 21,
    OverdoneTime = 22,
    OvercookTime = 23,
    PatienceRestored = 24,
    EffectDuration = 25,
    CooldownTime = 26,
    ActivationTime = 27,
    PreparationTaps = 28,
    PreparationSwipes = 29,
    Capacity = 30,
    // The ending of these three names has an effect: ShopItemAttribute::IsInternal looks for
    // "Internal" at the end of the name, so renaming one would change its answer.
    PurchaseQuantityInternal = 31,
    StartQuantityInternal = 32,
    PurchaseCostInternal = 33,
    GratuityBonus = 34,
    RestingTime = 35,
    CuringSpace = 36,
    CuringTime = 37,
    CarvingTime = 38,
    DestroyTime = 39
};
REFLECT_ENUM(ShopItemAttributeType, UpgradeCostCoins, UpgradeCostGems, XPReward, PPReward, Priority, Cost, Price,
             GrowingTime, FreezingTime, MeltingTime, ExpiryTime, StorageSpace, PreparationSpace, Portions,
             PortionsAtOnce, PreparationTime, PreparationCost, StockQuantity, RestockTime, RestockCost, DiscardCost,
             OverdoneTime, OvercookTime, PatienceRestored, EffectDuration, CooldownTime, ActivationTime,
             PreparationTaps, PreparationSwipes, Capacity, PurchaseQuantityInternal, StartQuantityInternal,
             PurchaseCostInternal, GratuityBonus, RestingTime, CuringSpace, CuringTime, CarvingTime, DestroyTime);

// Numbered apart from ShopItemType even where a name recurs: Appetizer is 3 here and 9 there.
enum class FurnishingType { Mana = 1, Coins = 2, Appetizer = 3, VenueUpgrades = 4 };
REFLECT_ENUM(FurnishingType, Mana, Coins, Appetizer, VenueUpgrades);

// Only the first five entries have the same numbers as in ShopItemAttributeType. Capacity is 8
// here and 30 there, and GratuityBonus 21 against 34, so a number must not be carried from one
// enum to the other. Being a distinct type also lets ShopReferenceList::ReferenceForAttribute
// choose furnishingRefs by overload.
enum class FurnishingAttributeType {
    UpgradeCostCoins = 1,
    UpgradeCostGems = 2,
    XPReward = 3,
    PPReward = 4,
    Priority = 5,
    MaxWorkers = 6,
    ProductionRate = 7,
    Capacity = 8,
    TimeToFill = 9,
    BoostUpgradeCost = 10,
    BoostDurationGems = 11,
    BoostDurationAd = 12,
    BoostMultiplier = 13,
    MaxCombo = 14,
    ComboTime = 15,
    ComboIncrement = 16,
    BonusTime = 17,
    BonusPatrons = 18,
    PatronIntervalReduction = 19,
    PatienceBonus = 20,
    GratuityBonus = 21
};
REFLECT_ENUM(FurnishingAttributeType, UpgradeCostCoins, UpgradeCostGems, XPReward, PPReward, Priority, MaxWorkers,
             ProductionRate, Capacity, TimeToFill, BoostUpgradeCost, BoostDurationGems, BoostDurationAd,
             BoostMultiplier, MaxCombo, ComboTime, ComboIncrement, BonusTime, BonusPatrons, PatronIntervalReduction,
             PatienceBonus, GratuityBonus);

/// How the shop classifies an item for the player.
enum class DisplayItemType { Equipment, Ingredient, Creature, Appetizer, Interior, Exterior };
REFLECT_ENUM(DisplayItemType, Equipment, Ingredient, Creature, Appetizer, Interior, Exterior);

// Numbered implicitly from 0, like DisplayItemType, so None is also the zero value, and an entry
// put in the middle shifts the numbers after it.
enum class DisplayItemSubtype { None, Container, Dispenser, TableTop, Wastebin, Collector };
REFLECT_ENUM(DisplayItemSubtype, None, Container, Dispenser, TableTop, Wastebin, Collector);

}  // namespace Fizzwick2
