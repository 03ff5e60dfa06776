#pragma once

#include "framework/NavigationSignals.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Presents, one after another, everything that a level, a purchase or the start-up left waiting for the map.
/// Each screen that it waits for is handed a deferred, and must resolve it even when it has nothing to show.
Routine OnLoadCheckSequence(Ref<Component> map, OnMapLoadChecks checks);

}  // namespace Fizzwick2
