#pragma once

#include <string>
#include <utility>

#include "gamedata/venues/VenueTypes.h"
#include "stations/common/Upgrades.h"

/// What the stations of the second venue have in common.
namespace Fizzwick2::Radorodu {

constexpr int Venue = static_cast<int>(VenueEnum::EnchantmentShop);

inline Upgrade ShopItem(std::string key) {
    return {Venue, std::move(key)};
}

inline bool HasCompleted(int levelIndex) {
    return HasCompletedLevel(Venue, levelIndex);
}

}  // namespace Fizzwick2::Radorodu
