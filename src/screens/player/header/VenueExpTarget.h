#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Marks where on the map a venue's experience lands while the header's venue panel is out.
class VenueExpTarget : public Component {
public:
    /// Null if the map has none for that venue.
    static Ref<GameObject> Of(int venueID);

private:
    int _venueID = 0;

    REFLECT(VenueExpTarget, Component, _venueID);
};

}  // namespace Fizzwick2
