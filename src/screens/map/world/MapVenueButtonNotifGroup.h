#pragma once

#include "gamedata/venues/VenueTypes.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// The bubble over a collector, which invites the player either to collect or to boost.
class MapVenueButtonNotifGroup : public Component {
public:
    void SetIconSprite(const IconSprite& icon) { _iconImage->SetIconSprite(icon, IconSpriteSize::BigSprite); }

    // Each of these replaces a wait that is running.
    void ShowTooltipCollect() { Offer(_collectNotif); }
    void ShowTooltipBoost() { Offer(_boostNotif); }
    void HideTooltip() { Offer(nullptr); }
    /// In real seconds.
    void ShowTooltipCollectAfter(float seconds) { RestartRoutine(_wait, WaitForTimeRealtime(seconds)); }

private:
    void Offer(Ref<GameObject> notif);
    Routine WaitForTimeRealtime(float seconds);

    Ref<GameObject> _collectNotif;  ///< Each of the two is a whole bubble, with its own button.
    Ref<GameObject> _boostNotif;
    Ref<IconImage> _iconImage;
    RoutineHandle _wait;

    REFLECT(MapVenueButtonNotifGroup, Component, _collectNotif, _boostNotif, _iconImage);
};

}  // namespace Fizzwick2
