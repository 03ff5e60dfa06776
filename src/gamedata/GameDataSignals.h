#pragma once

#include <string>

#include "framework/Prelude.h"
#include "gamedata/common/Resources.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

struct VenueData;

/// The venue values shown on the map were snapshotted before an upgrade was bought.
struct OnVenueSnapshotTaken {};

/// A venue was unlocked.
struct DidUnlockVenue {
    int venueID = 0;
};

/// A shop item's level was set.
struct OnShopItemUpgrade {
    SaveItemID saveID;
};

/// A furnishing's level was set.
struct OnFurnishingUpgrade {
    SaveItemID saveID;
};

/// The daily quest rewards were claimed.
struct ClaimedDailyQuest {
    int amount = 0;
    Vec2 buttonPosition;
};

/// The venue quest rewards were claimed.
struct ClaimedVenueQuest {};

/// A patron's level changed.
struct UpdatePatronLevel {
    std::string saveKey;
};

/// A patron's tokens changed.
struct UpdatePatronTokens {
    std::string saveKey;
};

/// The coins of a venue collector were claimed.
struct OnCoinsCollected {
    int amount = 0;
    Vec2 sourcePos;
};

/// A patron party was rolled.
struct OnHostPartyEvent {
    PatronPartyType partyType{};
};

/// A venue reached a new level.
struct VenueEarnedLevel {
    int venueID = 0;
    int previousLevel = 0;
    int newLevel = 0;
};

/// Give the reward of a venue upgrade.
struct GiveVenueUpgradeReward {
    ExperienceValues reward;
    const VenueData* venueData = nullptr;
    SaveItemID saveIndex;
    int currentLevel = 0;
};

/// The player answered the age prompt.
struct PlayerAgeChangedSignal {};

}  // namespace Fizzwick2
