/*
 * Steps movement, fade and tween routines at a fixed frame rate and checks where objects stand
 * after each frame. A separate host component runs most of the routines, so a target can be
 * destroyed while its routine goes on. The last tests cover how a task moves through its states
 * and what becomes of callbacks waiting for a frame.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/motion/Actions.h"
#include "framework/motion/CurvedTween2D.h"
#include "framework/motion/Lerper.h"
#include "framework/motion/Task.h"
#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

using testing::ElementsAre;

class MotionTest : public Testing::EngineTest {
protected:
    MotionTest() { Step(1, 0.25f); }

    /// The object's x in each step of the routine, at four frames a second.
    std::vector<float> Trace(Routine routine) {
        const RoutineHandle running = host->StartRoutine(std::move(routine));
        // The first entry is taken before any step, and a move of zero length has already arrived
        // by then: a routine runs up to its first wait inside StartRoutine.
        std::vector<float> trace{object->Position().x};
        while (running) {
            Step(1, 0.25f);
            trace.push_back(object->Position().x);
        }
        return trace;
    }

    Ref<Component> host = Spawn<Component>();
    Ref<GameObject> object = GameObject::Create("Object");
};

TEST_F(MotionTest, AMoveRestsAFrameAtItsEndAndABendDoesNot) {
    // One second is four steps, so x grows by 1 a step from 4 to 8. The repeated 8 is the extra
    // frame before the routine ends; the curve below ends in the step in which it lands.
    EXPECT_THAT(Trace(Lerper::LerpingPosition(object, {4, 0}, {8, 0}, 1)), ElementsAre(4, 5, 6, 7, 8, 8));
    EXPECT_THAT(Trace(Lerper::LerpingPosition(object, {4, 0}, {8, 0}, 0)), ElementsAre(8, 8));
    EXPECT_THAT(Trace(Lerper::LerpingBezierCurve(object, {0, 0}, {4, 0}, 1)), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(MotionTest, ABendBulgesTheSameWayInBothDirections) {
    EXPECT_EQ(Lerper::Bend().ControlPoint({0, 0}, {10, 0}), Vec2(5, 5));
    // The midpoint (5, 0) is raised by 5 towards positive y whichever end comes first. A
    // perpendicular taken from the direction of travel would flip here.
    EXPECT_EQ(Lerper::Bend().ControlPoint({10, 0}, {0, 0}), Vec2(5, 5));
    EXPECT_EQ(Lerper::Bend{.heightDirection = -1}.ControlPoint({0, 0}, {10, 0}), Vec2(5, -5));
}

TEST_F(MotionTest, AFadeStopsWhenItsTargetIsDestroyed) {
    const auto sprite = object->AddComponent<SpriteRenderer>();
    // The fade lasts 10 seconds and its host survives, so after one step nothing but the lost
    // target can have ended it.
    const RoutineHandle fade = host->StartRoutine(Lerper::LerpingColor(sprite, Color::White(), Lerper::whiteClear, 10));
    DestroyImmediate(object);
    Step();
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(MotionTest, ABadSpriteIndexIsLoggedAndSkipped) {
    const auto sign = Build("{name: Sign, SpriteRenderer: , EventSpriteSwitcher: {sprites: [kit/bar]}}");
    const Testing::ExpectedErrors errors("has no sprite 1");
    // Index 0 sets the single sprite, then index 1 is out of range and must leave it in place. The
    // switcher is listed last in the description, which is why back() finds it.
    for (const char* index : {"0", "1"}) sign->Components().back()->CallMethod("Switch", Node(index));
    EXPECT_TRUE(sign->GetComponent<SpriteRenderer>()->GetSprite());
}

TEST_F(MotionTest, SkippingATweenLandsItWithoutItsEvent) {
    // The y curve stays at 0, so a quarter of the way to (8, 8) the coin is at (2, 0). Skip still
    // has to land on the target itself and not on the curve's last value.
    const auto tween = Build(R"(
        name: Coin
        CurvedTween2D:
          defaultCurves: {xAnimationCurve: {0: 0, 1 linear: 1}, yAnimationCurve: 0, duration: 1}
    )")
                           ->GetComponent<CurvedTween2D>();
    tween->onAnimationEnd.Add(host.Get(), [] { ADD_FAILURE(); });
    tween->MoveTo({8, 8});
    Step(1, 0.25f);
    EXPECT_EQ(tween->Owner()->Position(), Vec2(2, 0));
    tween->Skip();
    // Runs past the tween's duration of 1, so an end event that was merely delayed would be caught
    // too.
    RunFor(2);
    EXPECT_EQ(tween->Owner()->Position(), Vec2(8, 8));
}

// Never returns by itself, so the task around it can end through Stop alone. The counter must
// outlive the routine.
Routine Count(int* steps) {
    while (true) {
        ++*steps;
        co_await NextFrame();
    }
}

TEST_F(MotionTest, ATaskHoldsItsPlaceWhilePausedAndFinishesAFrameAfterItIsStopped) {
    using enum TaskState;
    int steps = 0;
    std::vector<TaskState> states;
    Task task(host, Count(&steps), false);
    task.onStateChanged.Add(host.Get(), [&](TaskState state) { states.push_back(state); });
    // Pausing a task that has not started changes nothing: the first state recorded is Running.
    task.Pause();
    task.Start();
    task.Pause();
    Step(2);
    task.Resume();
    Step();
    task.Stop();
    EXPECT_EQ(task.State(), Terminated);
    // Stop sets Terminated at once, but Finished follows in a later frame. Of the five frames
    // stepped in all, the paused ones and those after Stop add nothing to the count of 2.
    Step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(states, ElementsAre(Running, Paused, Running, Terminated, Finished));
}

TEST_F(MotionTest, ACallbackForTheNextFrameIsDroppedWithItsObject) {
    int calls = 0;
    const RoutineHandle waiting = WaitForNextFrame(*host, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(waiting.IsRunning());

    // An empty callback is allowed; the wait simply ends.
    const RoutineHandle empty = WaitForNextFrame(*host, {});
    const Ref<Component> doomed = Spawn<Component>();
    // The doomed component runs this wait itself, so destroying its object drops the callback and
    // calls stays at 1.
    WaitForNextFrame(*doomed, [&] { ++calls; });
    DestroyImmediate(doomed->Owner());
    Step();
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Quillbyte
