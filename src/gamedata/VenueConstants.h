/*
 * Names the stations twice, as text IDs and as the numbers of an enum, both in the same order.
 * Nothing here ties the two together, so a new station has to be added to each by hand.
 */
#pragma once

#include "engine/core/Reflect.h"

/// The names by which tutorials point at the stations of the first venue.
namespace Quillbyte::VenueConstants {

constexpr const char* RED_TUB_ID = "redtub";
// Begins with the whole of RED_TUB_ID, so IDs must be compared in full; a search by prefix would
// find the tub and its refiller alike.
constexpr const char* RED_TUB_REFILLER_ID = "redtubrefiller";
constexpr const char* BLUE_TUB_ID = "bluetub";
constexpr const char* BLUE_TUB_REFILLER_ID = "bluetubrefiller";
constexpr const char* YELLOW_TUB_ID = "yellowtub";
constexpr const char* YELLOW_TUB_REFILLER_ID = "yellowtubrefiller";
// The text says flask where the constant says bottle. The text is what a tutorial has to match, so
// renaming the constant is harmless but changing the text is not.
constexpr const char* SINGLE_BOTTLE_SPAWNER_ID = "singleflaskspawner";
constexpr const char* DOUBLE_BOTTLE_SPAWNER_ID = "doubleflaskspawner";
constexpr const char* APPETIZER_SPAWNER_ID = "appetizerspawner";
constexpr const char* SINGLE_BOTTLE_1_ID = "singleflask1";
constexpr const char* SINGLE_BOTTLE_2_ID = "singleflask2";
constexpr const char* SINGLE_BOTTLE_3_ID = "singleflask3";
constexpr const char* DOUBLE_BOTTLE_1_ID = "doubleflask1";
constexpr const char* DOUBLE_BOTTLE_2_ID = "doubleflask2";
constexpr const char* DOUBLE_BOTTLE_3_ID = "doubleflask3";
constexpr const char* CORK_SPAWNER_ID = "corkspawner";
constexpr const char* RIBBON_SPAWNER_ID = "ribbonspawner";
constexpr const char* FISH_SPAWNER_ID = "fishspawner";
// Differs from FISH_SPAWNER_ID only by the digit at its end.
constexpr const char* FISH_1_ID = "fishspawner1";
constexpr const char* FISH_2_ID = "fishspawner2";
constexpr const char* FISH_3_ID = "fishspawner3";
constexpr const char* DRAGON_1_ID = "dragon1";
constexpr const char* DRAGON_2_ID = "dragon2";
constexpr const char* DRAGON_3_ID = "dragon3";
constexpr const char* OBSTACLES_ID = "obstacles";

// Runs from 1 to 25 without a gap, so 0 stands for no station.
enum class PotionShopEnum {
    RedTub = 1,
    RedRefiller = 2,
    BlueTub = 3,
    BlueRefiller = 4,
    YellowTub = 5,
    YellowRefiller = 6,
    SingleBottleSpawner = 7,
    DoubleBottleSpawnerr = 8,
    AppetizerSpawner = 9,
    SingleBottle1 = 10,
    SingleBottle2 = 11,
    SingleBottle3 = 12,
    DoubleBottle1 = 13,
    DoubleBottle2 = 14,
    DoubleBottle3 = 15,
    CorkSpawner = 16,
    RibbonSpawner = 17,
    FishSpawner = 18,
    Fish1 = 19,
    Fish2 = 20,
    Fish3 = 21,
    Dragon1 = 22,
    Dragon2 = 23,
    Dragon3 = 24,
    Obstacles = 25
};
// Repeats the members by hand, so one that is added or renamed above has to change here too.
REFLECT_ENUM(PotionShopEnum, RedTub, RedRefiller, BlueTub, BlueRefiller, YellowTub, YellowRefiller, SingleBottleSpawner,
             DoubleBottleSpawnerr, AppetizerSpawner, SingleBottle1, SingleBottle2, SingleBottle3, DoubleBottle1,
             DoubleBottle2, DoubleBottle3, CorkSpawner, RibbonSpawner, FishSpawner, Fish1, Fish2, Fish3, Dragon1,
             Dragon2, Dragon3, Obstacles);

}  // namespace Quillbyte::VenueConstants
