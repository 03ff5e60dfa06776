#pragma once

#include "screens/map/CountBadge.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/widgets/DoubleUIButton.h"

namespace Fizzwick2 {

/// A tab of the venue screen, with how much of it is done and how much waits for the player.
class VenueTab : public Component {
public:
    /// Where its list was left.
    float scrollPosition = 0;

    void SelectTab(bool selected) { _look->SetActive(selected); }
    void SetTabProgress(int done, int total);
    float Progress() const { return _tabProgress->Progress(); }
    void SetNotifInfo(int count) { _notif->SetCount(count); }

private:
    Ref<DoubleUIButton> _look;
    Ref<ProgressGroup> _tabProgress;
    Ref<CountBadge> _notif;

    REFLECT(VenueTab, Component, _look, _tabProgress, _notif);
};

}  // namespace Fizzwick2
