/*
 * Keeps two lists of venue records that grow on demand, where a record's position is its venue
 * index.
 */
#include "persistence/statistics/FW2Stats.h"

#include "persistence/records/SavedLists.h"

namespace Fizzwick2 {
namespace {

void NumberByPosition(std::deque<VenueStats>& venues) {
    int venueIndex = 0;
    for (VenueStats& stats : venues) stats.SetCurrentVenue(venueIndex++);
}

VenueStats& StatsAt(std::deque<VenueStats>& venues, int venueIndex) {
    if (venues.size() <= SavedIndex(venueIndex)) {
        // Growing a deque at its end keeps references to its elements valid, so records handed out
        // earlier can still be used. Asking a list of 2 for index 4 makes it 5 long.
        venues.resize(venueIndex + 1);
        NumberByPosition(venues);
    }
    return venues[venueIndex];
}

}  // namespace

VenueStats& FW2Stats::VenueStatsForVenueIndex(int venueIndex) {
    return StatsAt(_vsl, venueIndex);
}

VenueStats& FW2Stats::BestPerGameStatsForVenueIndex(int venueIndex) {
    return StatsAt(_bpgs, venueIndex);
}

void FW2Stats::OnPostDeserialize() {
    // The backend's copy does not say which venue a record belongs to.
    NumberByPosition(_vsl);
    NumberByPosition(_bpgs);
}

}  // namespace Fizzwick2
