#pragma once

#include "engine/core/Event.h"
#include "framework/input/TouchPlus.h"

namespace Quillbyte {

enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized };

/// Turns the touches that an InputManager hands it into one call of `recognized` for each gesture.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    GestureRecognizerState State() const { return _state; }
    /// Recognized lasts only while the listeners run.
    void SetState(GestureRecognizerState state);
    virtual void Reset() { _state = GestureRecognizerState::Possible; }

    virtual void TouchesBegan(TouchList /*touches*/) {}
    virtual void TouchesMoved(TouchList /*touches*/) {}
    virtual void TouchesEnded(TouchList /*touches*/) {}
    virtual void TouchesCanceled(TouchList /*touches*/) {}
    virtual void TouchesStationary(TouchList /*touches*/) {}

    Event<const GestureRecognizer*> recognized;
    bool isEnabled = true;

private:
    GestureRecognizerState _state = GestureRecognizerState::Possible;
};

/// A short press that hardly moved.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr float MAX_TAP_DURATION_LOW = 0.125f;
    static constexpr float MAX_TAP_DURATION_HIGH = 0.25f;
    static constexpr float MAX_DELTA_DISTANCE_LOW = 0.2f;
    static constexpr float MAX_DELTA_DISTANCE_HIGH = 0.4f;
    static constexpr float MAX_CONSECUTIVE_TAP_INTERVAL = 0.125f;
    static constexpr float MAX_SIMULTANEOUS_TAP_INTERVAL = 0.125f;

    explicit TapGestureRecognizer(Vec2 pixelsPerCentimeter, float tapSensitivity = 0.5f);
    TapGestureRecognizer(Vec2 pixelsPerCentimeter, float maxTapDurationScale, float maxDeltaDistanceScale);

    /// 0 sets a limit to its low value and 1 to its high one.
    void SetTapSensitivity(float tapSensitivity) { SetTapSensitivity(tapSensitivity, tapSensitivity); }
    void SetTapSensitivity(float maxTapDurationScale, float maxDeltaDistanceScale);

    void TouchesEnded(TouchList touches) override;

    float maxTapDuration = MAX_TAP_DURATION_LOW;      ///< Seconds.
    float maxDeltaDistance = MAX_DELTA_DISTANCE_LOW;  ///< Centimetres on either axis.

    // Room for taps of several fingers, or several taps in a row. Recognition does not read these yet: every finger
    // that lifts is a tap of its own.
    int consecutiveTapsRequired = 1;
    int simuletaneousTapsRequired = 1;
    float maxConsecutiveTapInterval = MAX_CONSECUTIVE_TAP_INTERVAL;
    float maxSimultaneousTapInterval = MAX_SIMULTANEOUS_TAP_INTERVAL;

protected:
    virtual bool MeetsTapRequirements(const TouchPlus& touch) const;

private:
    Vec2 _pixelsPerCentimeter;
};

/// A short press, however far it moved.
class ButtonGestureRecognizer : public TapGestureRecognizer {
public:
    static constexpr float MAX_TAP_DURATION_DEFAULT = 0.125f;
    static constexpr float MAX_DELTA_DISTANCE_DEFAULT = 0.2f;

    explicit ButtonGestureRecognizer(Vec2 pixelsPerCentimeter, float maxDuration = MAX_TAP_DURATION_DEFAULT,
                                     float maxDistance = MAX_DELTA_DISTANCE_DEFAULT);

protected:
    bool MeetsTapRequirements(const TouchPlus& touch) const override;
};

}  // namespace Quillbyte
