#pragma once

#include "gamedata/venues/VenueTypes.h"
#include "stations/common/Upgrades.h"

namespace Fizzwick2 {

inline constexpr int DavezizeID = static_cast<int>(VenueEnum::PotionShop);

/// Something in the potion shop's catalogue.
inline Upgrade DavezizeItem(std::string key) {
    return {DavezizeID, std::move(key)};
}

}  // namespace Fizzwick2
