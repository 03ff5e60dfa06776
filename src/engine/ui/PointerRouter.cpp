/*
 * Follows each finger from press to release and calls the handlers concerned. Press finds the
 * topmost handler and keeps it in _pointers, along with the nearest one that takes drags; Move may
 * turn the press into a drag; Release ends either. Handlers may disable one another along the way,
 * so Move and Release ask whether a handler is live before each call.
 */
#include "engine/ui/PointerRouter.h"

#include <tuple>

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// How far a pointer must move to begin a drag, as a share of the screen's height.
constexpr float DragThreshold = 0.015f;

// Compared from left to right, the greatest on top: a later entry counts only when all before it
// are equal. Depth is negated so that the smaller one wins.
auto DrawingOrder(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.WorldCamera();
    return std::tuple(camera ? camera->Depth() : 0, canvas.GetSortingLayer(), canvas.SortingOrder(),
                      -canvas.Owner()->Depth(), canvas.Birth());
}

bool IsLive(const Ref<PointerHandler>& handler) {
    return handler && handler->IsActiveAndEnabled();
}

/// The first enabled handler at or above `object` that `accepts`.
template <class Accepts>
Ref<PointerHandler> FindHandler(Ref<GameObject> object, Accepts accepts) {
    // `accepts` may act as well as ask: Tick passes OnWheel, which offers the wheel to one handler
    // after another, upwards, until one uses it.
    for (; object; object = object->Parent()) {
        for (const Ref<PointerHandler>& handler : object->GetComponents<PointerHandler>()) {
            if (IsLive(handler) && accepts(*handler)) return handler;
        }
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> PointerRouter::TopAt(Vec2 pixel, const Canvas* passedOver) {
    const Canvas* topCanvas = nullptr;
    Ref<GameObject> top;
    for (Canvas* canvas : Runtime::Get<LayoutSystem>().Canvases()) {
        if (canvas == passedOver || (topCanvas && DrawingOrder(*canvas) < DrawingOrder(*topCanvas))) continue;
        if (const Ref<CanvasElement> element = canvas->ElementAt(pixel)) {
            topCanvas = canvas;
            top = element->Owner();
        }
    }
    return top;
}

Ref<PointerHandler> PointerRouter::HandlerAt(Vec2 pixel) {
    return FindHandler(TopAt(pixel), [](const PointerHandler&) { return true; });
}

void PointerRouter::Tick() {
    for (const Touch& touch : Input::Touches()) Log::Catching("In a pointer's handler", [&] { Route(touch); });
    if (const Vec2 notches = Input::Wheel(); notches != Vec2(0)) {
        FindHandler(TopAt(Input::MousePosition()), [&](PointerHandler& handler) { return handler.OnWheel(notches); });
    }
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);
    const auto pointer =
        std::ranges::find(_pointers, touch.fingerId, [](const Pointer& each) { return each.event.fingerId; });
    // A finger whose press found no handler is not in the list, so sliding onto a button later
    // does nothing.
    if (pointer == _pointers.end() || touch.phase == TouchPhase::Stationary) return;
    pointer->event.position = touch.position;
    if (touch.phase == TouchPhase::Moved) return Move(*pointer);
    // Copied and erased before any handler runs, so that one that throws cannot leave a lifted
    // finger in the list.
    const Pointer lifted = *pointer;
    _pointers.erase(pointer);
    Release(lifted, touch.phase == TouchPhase::Canceled);
}

void PointerRouter::Press(const Touch& touch) {
    Pointer pointer{.event = {touch.fingerId, touch.position, touch.position}, .pressed = HandlerAt(touch.position)};
    if (!pointer.pressed) return;
    pointer.draggable = FindHandler(pointer.pressed->Owner(), [](PointerHandler& each) { return each.TakesDrags(); });
    // A handler follows one finger at a time.
    for (const Pointer& other : _pointers) {
        if (other.pressed == pointer.pressed) return;
        // A second finger may still press another control inside the same scroll view, but cannot
        // drag it as well.
        if (other.draggable == pointer.draggable) pointer.draggable = nullptr;
    }
    _pointers.push_back(pointer);
    if (pointer.draggable) pointer.draggable->OnDragPossible();
    pointer.pressed->OnPointerDown(pointer.event);
}

void PointerRouter::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    // Measured from the press, not from the last move: on a screen 1080 pixels high, a drag begins
    // beyond 16.2 pixels.
    const bool movedFar = glm::distance(event.position, event.pressPosition) > DragThreshold * Screen::Size().y;
    if (!pointer.dragging && movedFar && IsLive(pointer.draggable) && pointer.draggable->TakesDrags()) {
        pointer.dragging = true;
        if (pointer.pressed != pointer.draggable) {
            // The pressed control loses the pointer to the handler above it. Emptying `pressed`
            // keeps Release from sending a second OnPointerUp, and lets another finger press that
            // control.
            if (const auto pressed = std::exchange(pointer.pressed, nullptr); IsLive(pressed))
                pressed->OnPointerUp(event);
        }
        if (IsLive(pointer.draggable)) pointer.draggable->OnBeginDrag(event);
    }
    if (pointer.dragging) {
        if (IsLive(pointer.draggable)) pointer.draggable->OnDrag(event);
    } else if (IsLive(pointer.pressed)) {
        pointer.pressed->OnPointerOver(HandlerAt(event.position) == pointer.pressed);
    }
}

void PointerRouter::Release(const Pointer& pointer, bool cancelled) {
    const PointerEvent& event = pointer.event;
    // Settled before OnPointerUp, which may change what lies under the finger.
    const bool clicks = !cancelled && !pointer.dragging && HandlerAt(event.position) == pointer.pressed;
    if (IsLive(pointer.pressed)) pointer.pressed->OnPointerUp(event);
    if (clicks && IsLive(pointer.pressed)) pointer.pressed->OnPointerClick(event);
    if (pointer.dragging && IsLive(pointer.draggable)) pointer.draggable->OnEndDrag(event);
}

}  // namespace Engine
