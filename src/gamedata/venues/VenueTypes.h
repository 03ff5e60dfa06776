#pragma once

#include <cstdint>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// A venue by its index: Davezize is the potion shop, Radorodu the enchantment shop.
enum class VenueEnum { PotionShop, EnchantmentShop, MushroomShop, SwordShop };
REFLECT_ENUM(VenueEnum, PotionShop, EnchantmentShop, MushroomShop, SwordShop);

/// What a collector on the map fills with.
enum class CollectorType { None, Coins, Mana, Appetizers };
REFLECT_ENUM(CollectorType, None, Coins, Mana, Appetizers);

/// Where the save record keeps one shop item or furnishing: its venue and its position in that venue's list.
struct SaveItemID {
    std::uint16_t venueID = 0;
    std::uint16_t saveIndex = 0;

    constexpr SaveItemID() = default;
    constexpr SaveItemID(int venue, int index)
        : venueID(static_cast<std::uint16_t>(venue)), saveIndex(static_cast<std::uint16_t>(index)) {}

    bool operator==(const SaveItemID&) const = default;

    REFLECT_RECORD(SaveItemID, venueID, saveIndex);
};

}  // namespace Fizzwick2
