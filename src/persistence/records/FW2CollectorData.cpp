/*
 * Gives a collector's two saved dates their fallback values, both measured from one reading of the
 * UTC clock.
 */
#include "persistence/records/FW2CollectorData.h"

#include "engine/core/Clock.h"

namespace Fizzwick2 {

FW2CollectorData::FW2CollectorData(CollectorType type) : _type(static_cast<int32_t>(type)) {
    RepairDates();
}

void FW2CollectorData::RepairDates() {
    const DateTime now = Clock::UtcNow();
    // One hour more than a boost lasts, so the fallback boost is already over.
    SavedDate::Repair(_lbd, now.AddHours(-(Constants::PREMIUM_BOOST_DURATION_IN_HOURS + 1)));
    SavedDate::Repair(_lcd, now);
}

}  // namespace Fizzwick2
