#pragma once

namespace Fizzwick2 {

struct VenueData;

/// Refuses a venue that the level, its stations or the shop would index out of bounds, or that could not be won.
void CheckVenue(const VenueData& venue);

}  // namespace Fizzwick2
