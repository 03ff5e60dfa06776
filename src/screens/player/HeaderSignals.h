#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

class ResourceAnimationObject;

enum class ResourceType { Coins, Gems, Exp, Mana, VenueExp, Tokens, QuestPoints };
REFLECT_ENUM(ResourceType, Coins, Gems, Exp, Mana, VenueExp, Tokens, QuestPoints);

/// Show the player header.
struct ShowPlayerHeader {};

/// Hide the player header.
struct HidePlayerHeader {};

/// While pinned the header shows, whatever the screens below have asked for.
struct PinPlayerHeader {
    bool pinned = false;
};

/// Show the header's player part.
struct ShowPlayerInfo {};

/// Hide the header's player part.
struct HidePlayerInfo {};

/// Show the venue experience panel of a venue.
struct ShowVenuePPExperience {
    int venueIndex = 0;
};

/// Hide the venue experience panel.
struct HideVenuePPExperience {};

/// The header remembers what it shows.
struct SavePlayerShownState {};

/// The header returns to what it remembered.
struct ReturnPlayerShownState {};

/// The header remembers the venue panel state.
struct SaveVenuePPShownState {};

/// The header returns to the remembered venue panel state.
struct ReturnVenuePPShownState {};

/// Animate the experience bar.
struct AnimateXPEvent {
    Engine::Deferred deferred;
};

/// Animate the venue experience bar.
struct AnimatePPEvent {
    Engine::Deferred deferred;
};

/// A map venue item animates its venue experience bar.
struct AnimateMapPPEvent {
    Engine::Deferred deferred;
    int venueID = 0;
    int shownVenueLevel = 0;
    int shownVenueLevelReq = 0;
    int shownVenueNextLevelReq = 0;
    float startValue = 0;
    float endvalue = 0;
    float timeToTake = 0;
};

/// Animate a resource gain into the header.
struct OnResourceEarned {
    bool instant = false;
    ResourceType type{};
    int amount = 0;
    Vec2 sourcePosition;
    Ref<GameObject> destinationTransform;
    int optionalID = 0;
    Engine::Deferred deferred;
};

/// Animate pending resource changes now.
struct ForceAnimateResources {
    bool overridePos = false;
    Vec2 pos;
    bool includeXP = false;
};

/// The chest screen hands its flying resource objects to the header for the count-up.
struct UpdateResourceAnimationGraphic {
    std::vector<Ref<ResourceAnimationObject>> list;
    ResourceType type{};
};

/// A quest claim button was pressed.
struct OnQuestClaimed {
    Vec2 pos;
};

/// The venue level shown for a venue refreshes.
struct UpdatePPLevelEvent {
    int venueIndex = 0;
};

/// A map venue item shows the snapshotted venue values.
struct ShowVenueSnapshotValues {
    int venueID = 0;
    int shownVenueExp = 0;
    int shownVenueLevel = 0;
    int shownVenueLevelReq = 0;
    int shownVenueNextLevelReq = 0;
};

/// A venue collector was boosted.
struct CollectorBoostEvent {
    CollectorType type{};
    int venueID = 0;
    bool boosted = false;
};

}  // namespace Fizzwick2
