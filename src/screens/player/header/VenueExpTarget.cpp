/*
 * Finds the map marker of a venue by scanning the VenueExpTarget components in the scenes; the
 * first match wins.
 */
#include "screens/player/header/VenueExpTarget.h"

#include "engine/scene/Scenes.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(VenueExpTarget);

Ref<GameObject> VenueExpTarget::Of(int venueID) {
    for (const auto& target : Scenes::FindAll<VenueExpTarget>()) {
        if (target->_venueID == venueID) return target->Owner();
    }
    return nullptr;
}

}  // namespace Fizzwick2
