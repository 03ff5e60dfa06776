#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

class MapVenueItem;

/// Open the venue screen of a venue.
struct OpenVenueSignal {
    int venue = 0;
};

/// Show the unlock screen of a venue.
struct ShowVenueUnlock {
    int venueID = 0;
};

/// Show the map buttons bar.
struct ShowMapButtons {};

/// Hide the map buttons bar.
struct HideMapButtons {};

/// Show the coming-soon screen.
struct ShowComingSoon {};

/// The appetizer collector of a map venue item was pressed.
struct OnAppetizerCollected {
    int amount = 0;
    Ref<MapVenueItem> mapItem;
};

/// A shop item's upgrade button was pressed.
struct OnShopItemUpgradePress {
    int index = 0;
    int level = 0;
};

/// A furnishing's upgrade button was pressed.
struct OnFurnishingUpgradePress {
    int index = 0;
    int level = 0;
};

/// The map buttons refresh the patron badge.
struct RefreshPatronNotif {};

/// The map buttons refresh the worker badge.
struct RefreshWorkerNotif {};

/// Ask for notifications about collectors.
struct AskNotificationCollectorSignal {};

/// Ask for notifications about quests.
struct AskNotificationQuestSignal {};

}  // namespace Fizzwick2
