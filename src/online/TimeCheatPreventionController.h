#pragma once

#include "engine/core/DateTime.h"
#include "framework/services/DataController.h"

namespace Fizzwick2 {

class TimeCheatPreventionService;

/// The trusted clock, which every timer of the game reads because the player cannot move it.
class TimeCheatPreventionController : public ControllerOf<TimeCheatPreventionController, TimeCheatPreventionService> {
public:
    /// The local time by the backend's clock. While that is unknown it stands at the save's last-online time.
    DateTime GetAdjustedTime() const;
    bool IsTimeFetched() const;
    /// Moves the clock an hour ahead, for trying timers out.
    void AdvancePlayfabHours() const;
};

}  // namespace Fizzwick2
