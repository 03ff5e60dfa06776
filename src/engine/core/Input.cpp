/*
 * Gathers touches, keys, text and wheel movement as they come and hands them out a frame at a
 * time. The Queue methods write to _queued, and BeginFrame swaps it with _frame, which the readers
 * look at. _down outlives the swap: it holds the fingers now pressed, so that QueueTouch can judge
 * what follows a press and BeginFrame can find the fingers at rest.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr double MultiTapSeconds = 0.3;
constexpr float MultiTapPixels = 40;

}  // namespace

Input& Input::Self() {
    return Runtime::Get<Input>();
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(Self()._frame.keys, key) > 0;
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Input& self = Self();
    if (fingerId == MouseFinger) self._mousePosition = position;
    const auto down = std::ranges::find(self._down, fingerId, &Touch::fingerId);
    const bool isDown = down != self._down.end();
    // This also drops a second press of a finger that is already down, so _down holds a finger
    // once at most.
    if (isDown == (phase == TouchPhase::Began)) return;

    if (!isDown) {
        self._down.push_back({fingerId, phase, position, {0, 0}, self.CountTap(position)});
        self._queued.touches.push_back(self._down.back());
        return;
    }
    // Whatever follows a finger must have reached the place where it is lifted.
    if (position != down->position) {
        std::vector<Touch>& queued = self._queued.touches;
        // Moves in a row become one entry, so steps of 3 and 4 pixels give a delta of 7. An event
        // of another finger in between starts a new entry, which keeps the order.
        const bool continuesMove =
            !queued.empty() && queued.back().fingerId == fingerId && queued.back().phase == TouchPhase::Moved;
        if (!continuesMove) queued.push_back({fingerId, TouchPhase::Moved, position, {0, 0}, down->tapCount});
        queued.back().position = position;
        queued.back().delta += position - down->position;
        down->position = position;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        self._queued.touches.push_back({fingerId, phase, position, {0, 0}, down->tapCount});
        self._down.erase(down);
    }
}

void Input::CancelTouches() {
    // Goes through a copy, since QueueTouch erases from _down.
    for (const Touch& touch : std::vector(Self()._down))
        QueueTouch(touch.fingerId, TouchPhase::Canceled, touch.position);
}

int Input::CountTap(Vec2 position) {
    // Compares with the tap just before, not the first of the series.
    const bool follows = Time::UnscaledNow() - _lastTapTime <= MultiTapSeconds &&
                         glm::distance(position, _lastTap.position) <= MultiTapPixels;
    _lastTap = {.position = position, .tapCount = follows ? _lastTap.tapCount + 1 : 1};
    _lastTapTime = Time::UnscaledNow();
    return _lastTap.tapCount;
}

void Input::BeginFrame() {
    std::swap(_frame, _queued);
    _queued.touches.clear();
    _queued.keys.clear();
    _queued.text.clear();
    _queued.wheel = {0, 0};
    for (const Touch& touch : _down) {
        if (std::ranges::count(_frame.touches, touch.fingerId, &Touch::fingerId) == 0) {
            _frame.touches.push_back({touch.fingerId, TouchPhase::Stationary, touch.position, {0, 0}, touch.tapCount});
        }
    }
}

}  // namespace Engine
