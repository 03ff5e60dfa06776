#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "framework/scenes/UIRoot.h"
#include "screens/map/world/MapCheckSequence.h"
#include "screens/map/world/MapVenueItem.h"

namespace Fizzwick2 {

/// The world map: opens its venues, builds what was bought for them, and runs the checks on arrival.
class MapRoot : public UIRoot {
    Routine InitializeRoutine() override;
    void DidPressVenue(int venue);
    /// Builds the furnishings that were bought since the map was last in view.
    void UpdateMap();
    void SpawnAppetizerVFX(const MapVenueItem& item) const;

    Asset<Prefab> _appetizerVFX;
    std::vector<Ref<MapVenueItem>> _venueItems;  ///< By venue id.
    std::unique_ptr<Arrival> _arrival;           ///< From the map's loading until its checks begin.

    REFLECT(MapRoot, UIRoot, _appetizerVFX, _venueItems);
};

}  // namespace Fizzwick2
