/*
 * Recognizes swipes by recording each finger's path and judging it when the finger lifts. A path
 * starts at touch down, grows with each move and is cleared at the end. It must pass tests of
 * duration, length and straightness, then its direction is counted with that of other fingers
 * until enough agree.
 */
#include "framework/input/SwipeGestureRecognizer.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"

namespace Quillbyte {
namespace {

SwipeDirection DirectionOf(Vec2 stroke) {
    using enum SwipeDirection;
    constexpr std::array Anticlockwise{UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight};
    constexpr float Sector = 45;

    // Angles run clockwise in the range above 0 up to 360, so straight up is 270 and the second
    // candidate, Up, matches it. Right straddles the wrap between 360 and 0, where one comparison
    // would miss half its sector, so it is what remains when no other matches.
    const float clockwise = 360 - std::fmod(glm::degrees(std::atan2(stroke.y, stroke.x)) + 360, 360.0f);
    float middle = 360;
    for (const SwipeDirection direction : Anticlockwise) {
        middle -= Sector;
        if (std::abs(clockwise - middle) <= Sector / 2) return direction;
    }
    return Right;
}

}  // namespace

void SwipeGestureRecognizer::Reset() {
    GestureRecognizer::Reset();
    _recognizedDirections = SwipeDirection::None;
}

void SwipeGestureRecognizer::TouchesBegan(TouchList touches) {
    if (!isEnabled) return;
    // Replaces any older path of the same finger id with this single point.
    for (const TouchPlus& touch : touches) _touchPoints[touch.id].assign(1, touch.position);
}

void SwipeGestureRecognizer::TouchesMoved(TouchList touches) {
    if (!isEnabled) return;
    for (const TouchPlus& touch : touches) {
        if (_touchPoints.contains(touch.id)) _touchPoints[touch.id].push_back(touch.position);
    }
}

void SwipeGestureRecognizer::TouchesEnded(TouchList touches) {
    if (!isEnabled) return;
    // Adds the lifting point first, so a flick with no move report between down and up still has
    // the two points DetectSwipe needs.
    TouchesMoved(touches);
    for (const TouchPlus& touch : touches) {
        if (!_touchPoints.contains(touch.id)) continue;
        const SwipeDirection direction = DetectSwipe(touch, _touchPoints[touch.id]);
        _touchPoints[touch.id].clear();
        if (direction == SwipeDirection::None || !CompletesSwipe(direction)) continue;
        // Set before the state changes, because listeners read the direction during that call.
        _recognizedDirections = direction;
        SetState(GestureRecognizerState::Recognized);
    }
}

SwipeDirection SwipeGestureRecognizer::DetectSwipe(const TouchPlus& touch, const std::vector<Vec2>& points) const {
    if (points.size() < 2 || !touch.WasBrieferThan(maxSwipeDuration)) return SwipeDirection::None;

    const auto squaredCentimeters = [this](Vec2 pixels) {
        const Vec2 centimeters = pixels / _pixelsPerCentimeter;
        return glm::dot(centimeters, centimeters);
    };
    const Vec2 stroke = points.back() - points.front();
    Vec2 track(0);
    // Sums the steps per axis without sign, so turning back on an axis lengthens the track. Going
    // 3 cm right while rising and sinking 1 cm gives (3, 2), squared 13, above 9 * 1.1 = 9.9, and
    // is rejected.
    for (std::size_t i = 1; i < points.size(); ++i) track += glm::abs(points[i] - points[i - 1]);

    const float straight = squaredCentimeters(stroke);
    const bool tooShort = straight < minSwipeDistance * minSwipeDistance;
    const bool wandered = squaredCentimeters(track) > straight * FUZZINESS_MULTIPLIER;
    return tooShort || wandered ? SwipeDirection::None : DirectionOf(stroke);
}

bool SwipeGestureRecognizer::CompletesSwipe(SwipeDirection direction) {
    SwipeDirectionData& fingers = _trackedDirections[direction];
    // The first finger opens the window and a late one opens a new window, counting as its first.
    // With two fingers required and 0.125 s allowed, ends at 0 and 0.1 s complete a swipe, but
    // ends at 0 and 0.2 s leave a count of 1.
    if (fingers.touchCount == 0 || Time::Now() > fingers.startTime + maxSimultaneousSwipeInterval) {
        fingers = {.startTime = Time::Now()};
    }
    if (++fingers.touchCount < minTouchesRequired) return false;
    fingers = {};
    return true;
}

}  // namespace Quillbyte
