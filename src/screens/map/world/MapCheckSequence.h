#pragma once

#include <memory>

#include "framework/NavigationSignals.h"
#include "framework/Prelude.h"
#include "framework/scenes/Arrival.h"

namespace Fizzwick2 {

/// Presents, one after another, everything that a level, a purchase or the start-up left waiting for the map.
/// Each screen that it waits for is handed a deferred, and must resolve it even when it has nothing to show. The
/// map's arrival, which began with its loading, ends with it.
Routine OnLoadCheckSequence(Ref<Component> map, OnMapLoadChecks checks, std::unique_ptr<Arrival> arrival);

}  // namespace Fizzwick2
