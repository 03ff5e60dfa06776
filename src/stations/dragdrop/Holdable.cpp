/*
 * Tells holdDelegate when a finger takes hold, on each frame of the hold, and when it lets go.
 */
#include "stations/dragdrop/Holdable.h"

#include "engine/physics/Collider.h"
#include "framework/input/InputSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Holdable);

void Holdable::Start() {
    Receive<WorldTouchEndedSignal>([this](const TouchPoint& touch) { OnTouchEnd(touch.touchID); });
    Receive<WorldTouchCancelledSignal>([this](const TouchPoint& touch) { OnTouchEnd(touch.touchID); });
    if (!_releaseOnOutOfBounds) return;
    // The collider is looked up once, so this option needs a BoxCollider on the object. Sliding
    // off it counts as a release.
    Receive<WorldTouchMovedSignal>([this, box = GetComponent<BoxCollider>()](const TouchPoint& touch) {
        if (!box->OverlapPoint({touch.x, touch.y})) OnTouchEnd(touch.touchID);
    });
}

void Holdable::OnTouchBegan(int touchID, Vec2 /*screenPosition*/, int& /*touchFlag*/) {
    if (!isHoldable) return;
    _currentTouchID = touchID;
    RestartRoutine(_hold, HoldRoutine());  // A second finger takes the hold over.
    if (holdDelegate) holdDelegate->DidHold(*this);
}

Routine Holdable::HoldRoutine() {
    while (IsHolding()) {
        if (holdDelegate) holdDelegate->OnHold(*this, Time::Delta());
        co_await NextFrame();
    }
}

void Holdable::OnTouchEnd(int touchID) {
    // After a second finger has taken over, the first one's release is ignored here.
    if (touchID != _currentTouchID) return;
    // Cleared before the delegate is told, so a further signal for the same finger cannot release
    // it twice.
    _currentTouchID = UNTOUCHED;
    if (holdDelegate) holdDelegate->DidRelease(*this);
}

}  // namespace Fizzwick2
