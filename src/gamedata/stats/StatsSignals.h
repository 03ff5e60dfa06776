#pragma once

#include "engine/core/Math.h"
#include "engine/core/Promise.h"
#include "gamedata/patrons/PatronTypes.h"

namespace Fizzwick2 {

/// The player has hosted a party; it counts for the daily quests.
struct OnHostPartyEvent {
    PatronPartyType partyType{};
};

struct ClaimedDailyQuest {
    /// The weekly points earned.
    int amount = 0;
    Engine::Vec2 buttonPosition{0, 0};
};

struct ClaimedVenueQuest {};

/// Asks the player header to count up whatever was earned since its snapshot.
struct ForceAnimateResources {
    /// Whether the icons fly from `pos`.
    bool overridePos = false;
    Engine::Vec2 pos{0, 0};
    bool includeXP = false;
};

/// Asks the login bonus to show itself if it is due, and to resolve when it is done.
struct CheckLoginBonus {
    Engine::Deferred deferred;
};

}  // namespace Fizzwick2
