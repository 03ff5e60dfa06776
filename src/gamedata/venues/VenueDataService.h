#pragma once

#include <vector>

#include "framework/services/DataService.h"
#include "gamedata/venues/VenueData.h"

namespace Fizzwick2 {

/// Holds the content of every venue. Progress lives in the save, so there is nothing to initialise or reset.
class VenueDataService : public DataService {
public:
    /// Null for a venue without content.
    const VenueData* VenueDataForID(int venueID) const {
        return venueID >= 0 && venueID < std::ssize(_venueData) ? _venueData[venueID].get() : nullptr;
    }

    void Check() const override {
        for (int index = 0; const auto& venue : _venueData)
            Require(venue && venue->VenueID() == index++, "venueData must list the venues by their index");
    }

private:
    std::vector<Asset<VenueData>> _venueData;

    REFLECT(VenueDataService, DataService, _venueData);
};

}  // namespace Fizzwick2
