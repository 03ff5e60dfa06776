#pragma once

#include <map>
#include <optional>

#include "framework/input/GestureRecognizer.h"
#include "framework/motion/Task.h"
#include "framework/util/Loggable.h"

namespace Engine {
class Camera;
}

namespace Quillbyte {

/// Polls the touches once a frame while it is enabled. The mouse is finger -1.
class InputBehaviour : public Component, public ILoggable {
public:
    void ObserveTouches();
    void StopObservingTouches() { _touchTask.reset(); }
    bool IsObservingTouches() const { return _touchTask.has_value(); }

protected:
    /// Called for each run of touches in one phase, in the order in which they happened: a finger may lift and come
    /// down again within one frame.
    virtual void OnTouches(TouchPhase phase, std::span<const Touch> touches) = 0;

private:
    Routine PollTouches();
    void UpdateTouches();

    std::optional<Task> _touchTask;

    REFLECT(InputBehaviour, Component);
};

/// Follows each finger, raises its events and feeds the gesture recognizers.
class InputManager : public InputBehaviour {
public:
    /// Measures the screen.
    void Initialize(const Camera& camera);
    /// World units to a pixel.
    Vec2 PixelsToPoints() const { return _pixelsToPoints; }
    Vec2 PixelsPerCentimeter() const { return _pixelsPerCentimeter; }

    /// Raised for each finger, before any recognizer sees it.
    Event<TouchPlus>& TouchEvent(TouchPhase phase) { return _touchEvents[phase]; }
    /// Raised for all fingers of a run together, after the recognizers.
    Event<TouchList>& TouchesEvent(TouchPhase phase) { return _touchesEvents[phase]; }

    void AddGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    bool HasGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) const;
    /// Removing resets.
    void RemoveGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void RemoveAllGestureRecognizers();

private:
    void OnTouches(TouchPhase phase, std::span<const Touch> touches) override;

    std::map<TouchPhase, Event<TouchPlus>> _touchEvents;
    std::map<TouchPhase, Event<TouchList>> _touchesEvents;
    std::vector<std::shared_ptr<GestureRecognizer>> _gestureRecognizers;
    std::map<int, TouchPlus> _touches;
    std::vector<TouchPlus> _liveTouches;
    Vec2 _pixelsToPoints{0, 0};
    Vec2 _pixelsPerCentimeter{1, 1};

    REFLECT(InputManager, InputBehaviour);
};

}  // namespace Quillbyte
