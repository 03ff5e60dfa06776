/*
 * Feeds queued touches to an input manager and counts the taps, button presses and swipes its
 * recognizers report. Each stroke is played frame by frame with a fixed time step, so duration and
 * distance can be set on either side of a limit. The recognizers share one manager, and a stroke
 * reaches whichever of them are registered at that moment.
 */
#include "framework/input/InputManager.h"
#include "framework/input/SwipeGestureRecognizer.h"
#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

using enum SwipeDirection;

/// A pixel counts as a centimetre.
class GestureTest : public Testing::EngineTest {
protected:
    // Every recognizer is created for a resolution of one pixel per centimetre, so the distances
    // in the tests read directly as centimetres.
    GestureTest() {
        input->ObserveTouches();
        tap->recognized.Add(input.Get(), [this] { ++taps; });
        swipe->recognized.Add(input.Get(), [this] { swipes.push_back(swipe->RecognizedDirections()); });
        input->AddGestureRecognizer(tap);
        input->AddGestureRecognizer(swipe);
    }

    /// From the origin through the points, in so many frames of 10 ms.
    void Stroke(std::vector<Vec2> points, int frames = 2, int finger = 0) {
        Input::QueueTouch(finger, TouchPhase::Began, {0, 0});
        Step(frames, 0.01f);
        for (const Vec2& point : points) {
            Input::QueueTouch(finger, TouchPhase::Moved, point);
            // Moves take no time, so a stroke's length in time depends on the frame count alone,
            // plus the 10 ms frame in which the finger lifts.
            Step(1, 0);
        }
        Input::QueueTouch(finger, TouchPhase::Ended, points.back());
        Step(1, 0.01f);
    }

    Ref<InputManager> input = Spawn<InputManager>();
    std::shared_ptr<TapGestureRecognizer> tap = std::make_shared<TapGestureRecognizer>(Vec2(1));
    std::shared_ptr<SwipeGestureRecognizer> swipe = std::make_shared<SwipeGestureRecognizer>(Vec2(1));
    int taps = 0;
    std::vector<SwipeDirection> swipes;
};

TEST_F(GestureTest, ATapIsShortAndStillButSurvivesOneSlowFrame) {
    // One limit is broken at a time: 19 frames are too long for a tap, and 0.35 is too far. With
    // 0.25 and 18 frames both are kept.
    Stroke({{0.25f, 0}}, 19);
    Stroke({{0.35f, 0}});
    EXPECT_EQ(taps, 0);
    Stroke({{0.25f, 0}}, 18);
    EXPECT_EQ(taps, 1);

    Input::QueueTouch(0, TouchPhase::Began, {0, 0});
    Step();
    Input::QueueTouch(0, TouchPhase::Ended, {0, 0});
    // The whole press spans a single frame of 0.3 s, longer than the strokes refused above, and
    // still counts, so a stutter does not swallow a tap.
    Step(1, 0.3f);
    EXPECT_EQ(taps, 2);
}

TEST_F(GestureTest, AButtonTakesAnyShortPressAndTheTapsLimitsCanBeSetApart) {
    // The fixture's tap is taken out so that the one made below, which adds to the same counter,
    // is counted alone.
    input->RemoveGestureRecognizer(tap);
    int presses = 0;
    const auto button = std::make_shared<ButtonGestureRecognizer>(Vec2(1));
    button->recognized.Add(input.Get(), [&] { ++presses; });
    input->AddGestureRecognizer(button);
    // Moving by (5, 5) does not matter to a button, but time does: 12 frames pass and 13 do not.
    Stroke({{5, 5}}, 12);
    Stroke({{0, 0}}, 13);
    EXPECT_EQ(presses, 1);

    tap = std::make_shared<TapGestureRecognizer>(Vec2(1), 0.0f, 1.0f);  // Briefest, but furthest.
    tap->recognized.Add(input.Get(), [this] { ++taps; });
    input->AddGestureRecognizer(tap);
    // Even with a time limit of zero the tap accepts 12 frames and refuses 13, the same edge as
    // the button's. The wider distance limit now admits 0.35.
    Stroke({{0.35f, 0}}, 12);
    Stroke({{0.35f, 0}}, 13);
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, ASwipeIsLongQuickAndStraight) {
    // Three strokes that must leave no entry: 1.9 is too short, 30 frames are too slow, and the
    // detour through (1, 0.4) is too crooked, though it ends at the accepted distance of 2.
    Stroke({{1.9f, 0}});
    Stroke({{3, 0}}, 30);
    Stroke({{1, 0.4f}, {2, 0}});
    // Y points up. (3, -2) lies about 34 degrees below the horizontal and already counts as a
    // diagonal.
    for (const Vec2& end : {Vec2(2, 0), Vec2(0, 3), Vec2(-3, 0), Vec2(3, -2), Vec2(-3, 3)}) Stroke({end});
    EXPECT_THAT(swipes, testing::ElementsAre(Right, Up, Left, DownRight, UpLeft));
}

TEST_F(GestureTest, TwoFingersMustEndTogether) {
    swipe->minTouchesRequired = 2;
    Stroke({{3, 0}});
    // This finger lifts 19 + 1 frames, or 200 ms, after the first one, which is too late to count
    // as together. The next stroke ends 100 ms after this one, and that pair is accepted.
    Stroke({{3, 0}}, 19, 1);
    EXPECT_TRUE(swipes.empty());
    Stroke({{3, 0}}, 9);
    EXPECT_THAT(swipes, testing::ElementsAre(Right));
}

TEST_F(GestureTest, AFingerThatLiftsAndLandsInOneFrameIsReportedInThatOrder) {
    std::string heard;
    input->TouchEvent(TouchPhase::Began).Add(input.Get(), [&] { heard += 'v'; });
    input->TouchEvent(TouchPhase::Ended).Add(input.Get(), [&] { heard += '^'; });
    // All three phases wait in the queue for the same frame, so keeping just the finger's last
    // state would lose the lift.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began})
        Input::QueueTouch(0, phase, {0, 0});
    Step();
    EXPECT_EQ(heard, "v^v");
}

}  // namespace
}  // namespace Quillbyte
