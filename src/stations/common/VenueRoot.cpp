/*
 * Carries finger input from the screen to the things in a scene's world. The start of a touch goes
 * straight to the colliders under it, while moves, ends and cancels are published again as world
 * signals that keep the touch's ID. OpenInput registers the handlers, and the lock flag they share
 * decides whether a touch gets through. A venue waits for InitializeWorldTouch before it opens,
 * whereas GameRoot opens at once.
 */
#include "stations/common/VenueRoot.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/pools/ObjectRecycler.h"
#include "level/LevelSignals.h"
#include "stations/StationSignals.h"
#include "stations/dragdrop/AutoDraggable.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(VenueRoot);
REGISTER_COMPONENT(GameRoot);

namespace {

constexpr int VenueReach = 3;

Vec2 InWorld(const TouchPoint& touch) {
    return Camera::Main()->ScreenToWorld({touch.x, touch.y});
}

/// An AutoDraggable speaks for the Draggable beside it.
Ref<TouchComponent> TouchableOn(const GameObject& object) {
    if (const auto automatic = object.GetComponent<AutoDraggable>()) return automatic;
    return object.GetComponent<TouchComponent>();
}

}  // namespace

template <class ScreenSignal, class WorldSignal>
void WorldRoot::Republish() {
    // The lock is read when the signal arrives, so the handler can stay registered while input is
    // locked.
    Receive<ScreenSignal>([this](const TouchPoint& touch) {
        if (_inputLocked) return;
        const Vec2 world = InWorld(touch);
        Publish(WorldSignal{{touch.touchID, world.x, world.y}});
    });
}

void WorldRoot::OpenInput(int reach) {
    _inputLocked = false;
    // A filled buffer also marks the handlers as registered. A later call therefore just unlocks,
    // and keeps the reach of the first; a second registration would deliver every touch twice. The
    // reach must be at least 1 for this to work.
    if (!_touchHits.empty()) return;
    _touchHits.resize(reach);
    Receive<TouchBeganSignal>([this](const TouchPoint& touch) { OnTouchBegan(touch); });
    Receive<DisableGenericTouches>([] { Publish(DropAllDraggables{}); });  // Or a pause would swallow the release.
    Republish<TouchMovedSignal, WorldTouchMovedSignal>();
    Republish<TouchEndedSignal, WorldTouchEndedSignal>();
    Republish<TouchCancelledSignal, WorldTouchCancelledSignal>();
}

void WorldRoot::LockInput() {
    _inputLocked = true;
    Publish(DropAllDraggables{});  // No release could reach them any more.
}

void WorldRoot::OnTouchBegan(const TouchPoint& touch) {
    if (_inputLocked) return;
    const int count = Physics::OverlapPoint(InWorld(touch), MaskOf(Layer::Touch), _touchHits);
    int touchFlag = 0;
    // The buffer is reused between touches, so entries past the count may be left over from an
    // earlier one.
    for (const Ref<Collider>& hit : std::span(_touchHits).first(count)) {
        if (!hit) continue;
        if (const auto touchable = TouchableOn(*hit->Owner())) {
            touchable->OnTouchBegan(touch.touchID, {touch.x, touch.y}, touchFlag);
        } else {
            Log::Error("Invalid component detected with the layer TouchComponent. {}", hit->Name());
        }
    }
}

Routine VenueRoot::InitializeRoutine() {
    for (const Asset<RecyclableList>& list : _pools) ObjectRecycler::LoadRecyclableList(*list);
    co_await NextFrame();
    Receive<InitializeWorldTouch>([this] { OpenInput(VenueReach); });
    // Either signal may come first, or both: locking again does no more than repeat the drop.
    Receive<ClsoeShopFunctionsSignal>([this] { LockInput(); });
    Receive<ResultsStartSignal>([this] { LockInput(); });
}

Routine GameRoot::InitializeRoutine() {
    AddButtonHandler(ButtonType::Play, [] { Publish(EnterMapSignal{}); });
    OpenInput(1);
    co_await NextFrame();
}

}  // namespace Fizzwick2
