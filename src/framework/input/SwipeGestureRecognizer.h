#pragma once

#include <map>
#include <vector>

#include "framework/input/GestureRecognizer.h"

namespace Quillbyte {

/// One direction, or a set of them.
enum class SwipeDirection {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    UpLeft = 16,
    DownLeft = 32,
    UpRight = 64,
    DownRight = 128,
    Horizontal = Left | Right,
    Vertical = Up | Down,
    Cardinal = Horizontal | Vertical,
    DiagonalUp = UpLeft | UpRight,
    DiagonalDown = DownLeft | DownRight,
    DiagonalLeft = UpLeft | DownLeft,
    DiagonalRight = UpRight | DownRight,
    Diagonal = DiagonalUp | DiagonalDown,
    RightSide = Right | DiagonalRight,
    LeftSide = Left | DiagonalLeft,
    TopSide = Up | DiagonalUp,
    BottomSide = Down | DiagonalDown,
    All = Cardinal | Diagonal,
};

/// A quick, straight stroke of one or more fingers. Every direction is reported; listeners pick theirs.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    static constexpr float MAX_SWIPE_DURATION_DEFAULT = 0.25f;
    static constexpr float MIN_SWIPE_DISTANCE_DEFAULT = 2;
    static constexpr float MAX_SIMULTANEOUS_SWIPE_INTERVAL_DEFAULT = 0.125f;
    /// How much longer than the straight line, squared, the finger's track may be.
    static constexpr float FUZZINESS_MULTIPLIER = 1.1f;

    explicit SwipeGestureRecognizer(Vec2 pixelsPerCentimeter) : _pixelsPerCentimeter(pixelsPerCentimeter) {}

    /// None outside the call of a listener.
    SwipeDirection RecognizedDirections() const { return _recognizedDirections; }

    void Reset() override;
    void TouchesBegan(TouchList touches) override;
    void TouchesMoved(TouchList touches) override;
    void TouchesEnded(TouchList touches) override;

    float minSwipeDistance = MIN_SWIPE_DISTANCE_DEFAULT;  ///< Centimetres.
    float maxSwipeDuration = MAX_SWIPE_DURATION_DEFAULT;
    /// So many fingers must end the same way within the interval.
    int minTouchesRequired = 1;
    float maxSimultaneousSwipeInterval = MAX_SIMULTANEOUS_SWIPE_INTERVAL_DEFAULT;
    /// What the owner is interested in.
    SwipeDirection directions = SwipeDirection::Cardinal;

private:
    struct SwipeDirectionData {
        double startTime = 0;
        int touchCount = 0;
    };

    SwipeDirection DetectSwipe(const TouchPlus& touch, const std::vector<Vec2>& points) const;
    bool CompletesSwipe(SwipeDirection direction);

    Vec2 _pixelsPerCentimeter;
    std::map<int, std::vector<Vec2>> _touchPoints;
    std::map<SwipeDirection, SwipeDirectionData> _trackedDirections;
    SwipeDirection _recognizedDirections = SwipeDirection::None;
};

}  // namespace Quillbyte
