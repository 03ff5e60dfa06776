#pragma once

#include "screens/level/LevelScreenSignals.h"

namespace Fizzwick2 {

/// Loads the level-details screen and tells it what to show. Does nothing if it is open or on its way already.
Routine OpenLevelDetails(LoadLevelDetails level);

}  // namespace Fizzwick2
