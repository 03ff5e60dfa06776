/*
 * Switches between the collect and boost bubbles, with nullptr hiding both.
 */
#include "screens/map/world/MapVenueButtonNotifGroup.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(MapVenueButtonNotifGroup);

void MapVenueButtonNotifGroup::Offer(Ref<GameObject> notif) {
    // The timed wait also arrives here, through ShowTooltipCollect, as its last act.
    _wait.Stop();
    _collectNotif->SetActive(notif == _collectNotif);
    _boostNotif->SetActive(notif == _boostNotif);
}

Routine MapVenueButtonNotifGroup::WaitForTimeRealtime(float seconds) {
    co_await RealSeconds(seconds);
    ShowTooltipCollect();
}

}  // namespace Fizzwick2
