/*
 * Decides when a lifted finger counts as a tap or a button press. TouchesEnded tests each touch
 * with the virtual MeetsTapRequirements and passes a match to SetState, which tells the listeners
 * and then resets the recognizer. That reset lets several fingers lifted together each be
 * recognized in turn.
 */
#include "framework/input/GestureRecognizer.h"

#include <cmath>

namespace Quillbyte {

void GestureRecognizer::SetState(GestureRecognizerState state) {
    _state = state;
    if (state != GestureRecognizerState::Recognized) return;
    if (isEnabled) recognized(this);
    // Runs even when disabled, so the recognizer does not stay in Recognized, where TouchesEnded
    // would ignore further touches.
    Reset();
}

TapGestureRecognizer::TapGestureRecognizer(Vec2 pixelsPerCentimeter, float tapSensitivity)
    : TapGestureRecognizer(pixelsPerCentimeter, tapSensitivity, tapSensitivity) {}

TapGestureRecognizer::TapGestureRecognizer(Vec2 pixelsPerCentimeter, float maxTapDurationScale,
                                           float maxDeltaDistanceScale)
    : _pixelsPerCentimeter(pixelsPerCentimeter) {
    SetTapSensitivity(maxTapDurationScale, maxDeltaDistanceScale);
}

void TapGestureRecognizer::SetTapSensitivity(float maxTapDurationScale, float maxDeltaDistanceScale) {
    // A scale of 0.5 gives 0.1875 seconds here and 0.3 centimetres below.
    maxTapDuration = std::lerp(MAX_TAP_DURATION_LOW, MAX_TAP_DURATION_HIGH, maxTapDurationScale);
    maxDeltaDistance = std::lerp(MAX_DELTA_DISTANCE_LOW, MAX_DELTA_DISTANCE_HIGH, maxDeltaDistanceScale);
}

void TapGestureRecognizer::TouchesEnded(TouchList touches) {
    if (!isEnabled || State() != GestureRecognizerState::Possible) return;
    for (const TouchPlus& touch : touches) {
        if (MeetsTapRequirements(touch)) SetState(GestureRecognizerState::Recognized);
    }
}

bool TapGestureRecognizer::MeetsTapRequirements(const TouchPlus& touch) const {
    // Each axis is judged alone: at 100 pixels per centimetre, a move of 25 by 25 pixels is 0.25
    // on both and passes a limit of 0.3.
    const Vec2 moved = glm::abs(touch.position - touch.startPosition) / _pixelsPerCentimeter;
    return moved.x <= maxDeltaDistance && moved.y <= maxDeltaDistance && touch.WasBrieferThan(maxTapDuration);
}

ButtonGestureRecognizer::ButtonGestureRecognizer(Vec2 pixelsPerCentimeter, float maxDuration, float maxDistance)
    : TapGestureRecognizer(pixelsPerCentimeter) {
    // Replaces the limits that the base constructor derived from its default sensitivity.
    maxTapDuration = maxDuration;
    maxDeltaDistance = maxDistance;
}

bool ButtonGestureRecognizer::MeetsTapRequirements(const TouchPlus& touch) const {
    return touch.WasBrieferThan(maxTapDuration);
}

}  // namespace Quillbyte
