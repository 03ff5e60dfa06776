#pragma once

#include "screens/player/HeaderSignals.h"
#include "ui/bars/ProgressGroup.h"

namespace Fizzwick2 {

/// A venue's level and experience on the map. It counts along with the header.
class MapVenueBanner : public Component {
public:
    /// Shows that venue's values, now and whenever they are announced.
    void Follow(int venueID);
    void ShowProgressGroup(bool show) { _progressGroup->Owner()->SetActive(show); }

private:
    void UpdatePPLevel(int venueID);
    Routine CountingUp(AnimateMapPPEvent count);
    /// The three amounts are running totals.
    void Draw(int level, float experience, float requirement, float nextRequirement);

    Ref<LevelProgressGroup> _progressGroup;
    RoutineHandle _counting;

    REFLECT(MapVenueBanner, Component, _progressGroup);
};

}  // namespace Fizzwick2
