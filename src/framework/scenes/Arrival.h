#pragma once

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/SceneRoot.h"

namespace Quillbyte {

/// An arrival somewhere: the game's start, a trip to the main menu, the map or a level, or the checks on the map's
/// arrival. Until it has ended, a window may still come by itself, over a place that the player may not have seen yet,
/// and a back key meanwhile is no wish to quit over it. The arrival takes the key for as long as it lives, under the
/// windows that open in the meantime. Given the place, it steps aside while a screen that the player opened covers it.
class Arrival : public Object, public ISequenceWindow {
public:
    explicit Arrival(Ref<SceneRoot> place = {});
    ~Arrival() override;
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    bool TryCloseWindow() override { return !_place || _place->IsOnTop(); }

private:
    Ref<SceneRoot> _place;
};

}  // namespace Quillbyte
