#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What one finger did, in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    int tapCount = 1;
};

enum class Key { Back, Backspace, Enter };

/// This frame's input. The platform queues events as they come, and the next frame sees them all.
class Input {
public:
    static constexpr int MouseFinger = -1;

    /// Everything the fingers did since the last frame, in order, so a press, a move and a release within one frame
    /// are three entries. A finger that only rests on the screen has one Stationary entry.
    static std::span<const Touch> Touches() { return Self()._frame.touches; }
    static bool WasPressed(Key key);
    static const std::string& TypedText() { return Self()._frame.text; }
    /// In notches; positive is up and right.
    static Vec2 Wheel() { return Self()._frame.wheel; }
    static Vec2 MousePosition() { return Self()._mousePosition; }

    /// Whether a text field wants the keyboard.
    static bool WantsText() { return Self()._wantsText; }
    static void SetWantsText(bool wanted) { Self()._wantsText = wanted; }

    /// Moves and releases of a finger that is not down are dropped, except that they move the mouse.
    static void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void QueueKey(Key key) { Self()._queued.keys.push_back(key); }
    static void QueueText(std::string_view text) { Self()._queued.text += text; }
    static void QueueWheel(Vec2 notches) { Self()._queued.wheel += notches; }
    static void CancelTouches();

private:
    friend class Runtime;

    struct Events {
        std::vector<Touch> touches;
        std::vector<Key> keys;
        std::string text;
        Vec2 wheel{0, 0};
    };

    static Input& Self();
    void BeginFrame();
    int CountTap(Vec2 position);

    Events _queued;
    Events _frame;
    std::vector<Touch> _down;
    Touch _lastTap{.tapCount = 0};
    double _lastTapTime = 0;
    Vec2 _mousePosition{0, 0};
    bool _wantsText = false;
};

}  // namespace Engine
