#pragma once

#include "engine/core/Math.h"
#include "engine/core/Promise.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

struct DidUnlockVenue {
    int venueID = 0;
};

struct OnShopItemUpgrade {
    SaveItemID saveID;
};

struct OnFurnishingUpgrade {
    SaveItemID saveID;
};

struct OnVenueSnapshotTaken {};

/// Asks the player header to play the gain of venue experience.
struct AnimatePPEvent {
    Engine::Deferred deferred;
};

/// Coins were taken from a collector, at this place on the map.
struct OnCoinsCollected {
    int amount = 0;
    Engine::Vec2 sourcePos{0, 0};
};

}  // namespace Fizzwick2
