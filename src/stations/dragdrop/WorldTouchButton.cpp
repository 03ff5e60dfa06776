/*
 * Follows the last finger to land on the object and, when that touch ends or is cancelled, tests
 * where it was.
 */
#include "stations/dragdrop/WorldTouchButton.h"

#include "engine/physics/Collider.h"
#include "framework/input/InputSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorldTouchButton);

void WorldTouchButton::Awake() {
    TouchComponent::Awake();
    const auto release = [this](const TouchPoint& touch) {
        if (touch.touchID != _currentTouchID) return;
        // Forgotten even if it lifts outside the collider.
        _currentTouchID = UNTOUCHED;
        if (GetComponent<Collider>()->OverlapPoint({touch.x, touch.y})) OnTouchButtonPressed();
    };
    Receive<WorldTouchEndedSignal>(release);
    Receive<WorldTouchCancelledSignal>(release);
}

}  // namespace Fizzwick2
