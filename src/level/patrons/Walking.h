#pragma once

#include "engine/core/Time.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The way across the room of someone who takes a seat.
struct WalkingLane {
    Vec2 start{0, 0};
    Vec2 seat{0, 0};
    Vec2 exit{0, 0};
};

/// Moves straight there, in world units a second.
inline Routine WalkTo(Ref<GameObject> walker, Vec2 destination, float speed) {
    for (Vec2 position = walker->Position(); position != destination;) {
        position = MoveTowards(position, destination, speed * Time::Delta());
        walker->SetPosition(position);
        co_await NextFrame();
    }
}

}  // namespace Fizzwick2
