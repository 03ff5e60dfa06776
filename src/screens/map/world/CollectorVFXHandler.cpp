/*
 * Drives a collector's boost effects through a single routine handle, so a new boost replaces the
 * running effect.
 */
#include "screens/map/world/CollectorVFXHandler.h"

#include "gamedata/venues/VenueDataController.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

namespace {

constexpr float GlitterDelay = 0.25f;
// The glitter may outlast the boost by up to about this many seconds.
constexpr float CheckInterval = 1;

}  // namespace

REGISTER_COMPONENT(CollectorVFXHandler);

void CollectorVFXHandler::Initialize(int venueID) {
    _venueID = venueID;
    // A boost that is already running glitters without a burst; with none, this turns the glitter
    // off.
    RestartRoutine(_effect, Glitter());
    Receive<CollectorBoostEvent>([this](const CollectorBoostEvent& boost) {
        if (boost.type == _collectorType && boost.venueID == _venueID) RestartRoutine(_effect, Celebrate());
    });
}

bool CollectorVFXHandler::IsBoosted() const {
    return VenueDataController::Get().BoostTimeLeft(_venueID, _collectorType).Ticks() > 0;
}

Routine CollectorVFXHandler::Celebrate() {
    // Switching off first makes the burst start over if it is still active from an earlier boost.
    _burstVFX->SetActive(false);
    _burstVFX->SetActive(true);
    co_await Seconds(GlitterDelay);
    co_await Glitter();
}

Routine CollectorVFXHandler::Glitter() {
    while (IsBoosted()) {
        _boostedVFXObj->SetActive(true);
        co_await Seconds(CheckInterval);
    }
    _boostedVFXObj->SetActive(false);
}

}  // namespace Fizzwick2
