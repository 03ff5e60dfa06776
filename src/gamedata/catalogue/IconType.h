/*
 * Gives each catalogue icon a fixed number and a reflected name. IconReferenceList uses these
 * values as its keys, and its Check walks the enumeration and refuses a list that lacks an entry
 * for one of them, so a new member here also needs an icon in that table. The numbers are explicit
 * and leave gaps between groups, so a group can grow without renumbering the others.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// The icons of resources, rewards and statistics that code asks the catalogue for.
enum class IconType {
    // The default key of an IconReference, and the one value that the icon list may leave out.
    None = 0,
    Currency_Gold = 1,
    Currency_Silver = 2,
    Currency_Premium = 3,
    Currency_WatchAds = 4,
    Currency_Mana = 5,
    Currency_Mana_Glowless = 6,
    Experience_PP = 20,
    Experience_XP = 21,
    Experience_XP_Max = 22,
    Chest_Wooden = 40,
    Chest_Bronze = 41,
    Chest_Silver = 42,
    // Not 43: adding 39 to a ChestType gives the right icon for Wooden (1 to 40) up to Silver (3
    // to 42) but not for Gold (4), so don't convert by arithmetic.
    Chest_Gold = 44,
    Item_CoinDoubler = 60,
    Item_PlayerAvatar = 61,
    Item_EventTicket = 62,
    Item_PatronTokens = 63,
    Item_PatronTokensMini = 64,
    Item_NewPatron = 65,
    Item_QuestPoints = 66,
    Chests_Reward_Gold = 80,
    Chests_Reward_Premium = 81,
    Stats_Stars = 200,
    Stats_Patrons = 201,
    Stats_Workers = 202,
    Stats_Quests = 203,
    Stats_Upgrades = 204,
    Stats_Venues = 205,
    Details_Positive = 260,
    Details_Negative = 261,
    Details_Difficulty1 = 262,
    Details_Difficulty2 = 263,
    Details_Difficulty3 = 264,
    Details_Difficulty4 = 265,
    Details_Positive_Time = 266,
    Details_Negative_Time = 267,
    Venue_New_Notif = 300,
    Venue_Appetizer_PotionShop = 301,
    Venue_Appetizer_EnchantmentShop = 302,
    Venue_Appetizer_MushroomShop = 303
};
REFLECT_ENUM(IconType, None, Currency_Gold, Currency_Silver, Currency_Premium, Currency_WatchAds, Currency_Mana,
             Currency_Mana_Glowless, Experience_PP, Experience_XP, Experience_XP_Max, Chest_Wooden, Chest_Bronze,
             Chest_Silver, Chest_Gold, Item_CoinDoubler, Item_PlayerAvatar, Item_EventTicket, Item_PatronTokens,
             Item_PatronTokensMini, Item_NewPatron, Item_QuestPoints, Chests_Reward_Gold, Chests_Reward_Premium,
             Stats_Stars, Stats_Patrons, Stats_Workers, Stats_Quests, Stats_Upgrades, Stats_Venues, Details_Positive,
             Details_Negative, Details_Difficulty1, Details_Difficulty2, Details_Difficulty3, Details_Difficulty4,
             Details_Positive_Time, Details_Negative_Time, Venue_New_Notif, Venue_Appetizer_PotionShop,
             Venue_Appetizer_EnchantmentShop, Venue_Appetizer_MushroomShop);

}  // namespace Fizzwick2
