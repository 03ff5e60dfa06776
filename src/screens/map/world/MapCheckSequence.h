#pragma once

#include <memory>

#include "framework/NavigationSignals.h"
#include "framework/Prelude.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/SceneRoot.h"

namespace Fizzwick2 {

/// The map's arrival, from its loading until its checks are done: a window may still come by itself until then, and a
/// back key meanwhile is no wish to quit over it. It takes the key for as long as it lives, under the windows that open
/// in the meantime, unless a screen that the player opened covers the map.
class MapArrival : public Object, public ISequenceWindow {
public:
    explicit MapArrival(Ref<SceneRoot> map);
    ~MapArrival() override;

    bool TryCloseWindow() override { return _map && _map->IsOnTop(); }

private:
    Ref<SceneRoot> _map;
};

/// Presents, one after another, everything that a level, a purchase or the start-up left waiting for the map.
/// Each screen that it waits for is handed a deferred, and must resolve it even when it has nothing to show. The
/// arrival ends with it.
Routine OnLoadCheckSequence(Ref<Component> map, OnMapLoadChecks checks, std::unique_ptr<MapArrival> arrival);

}  // namespace Fizzwick2
