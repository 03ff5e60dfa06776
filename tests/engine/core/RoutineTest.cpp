/*
 * Runs coroutines on a component and has them append marks to one shared string, so that a single
 * comparison shows both what ran and in which order. Count marks at once and again each frame
 * without end; Mark does so once, after whatever it was given to wait for. Step moves time on by
 * whole frames, while promises are resolved by hand between them.
 */
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Routines : Testing::EngineTest {
    // The mark is taken by value because the routine lives on after the caller's string is gone.
    Routine Count(std::string mark) {
        while (true) {
            trace += mark;
            co_await NextFrame();
        }
    }

    template <class Awaitable>
    Routine Mark(std::string mark, Awaitable awaited) {
        co_await std::move(awaited);
        trace += mark;
    }

    Ref<Component> host = Spawn<Component>();
    std::string trace;
};

TEST_F(Routines, RunAtOnceThenOnceAFrameInStartOrder) {
    host->StartRoutine([this]() -> Routine {
        co_await NextFrame();
        host->StartRoutine(Count("c"));
    });
    host->StartRoutine(Count("a"));
    host->StartRoutine(Mark("e", EndOfFrame()));
    host->StartRoutine(Count("b"));
    EXPECT_EQ(trace, "ab");
    Step(2);
    // In the first frame the starter resumes first and c runs at once inside it, then a and b, and
    // e at the end of the frame. From the second frame on c comes last, as it was started last.
    EXPECT_EQ(trace,
              "ab"
              "cabe"
              "abc");
}

TEST_F(Routines, OnlyRealSecondsPassAtTimeScaleZero) {
    Time::SetScale(0);
    host->StartRoutine(Mark("scaled", Seconds(1)));
    host->StartRoutine(Mark("real", RealSeconds(1)));
    Step(59);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "real");
    Time::SetScale(2);
    // Thirty frames at double speed make one scaled second; the sixty frames at scale 0 counted
    // for nothing.
    Step(30);
    EXPECT_EQ(trace, "realscaled");
}

TEST_F(Routines, DieWithDeactivationButNotWithDisabling) {
    host->StartRoutine(Count("r"));
    host->Invoke([this] { trace += "i"; }, 0.5f);
    host->SetEnabled(false);
    Step();
    host->Owner()->SetActive(false);
    // An inactive object starts nothing: the handle is empty and no x is written.
    EXPECT_FALSE(host->StartRoutine(Count("x")));
    host->Owner()->SetActive(true);
    RunFor(1);
    // One r at the start and one while merely disabled. Deactivation ends the routine, but the
    // delayed call survives it and adds the i.
    EXPECT_EQ(trace, "rri");
}

TEST_F(Routines, OneThatDestroysItsOwnObjectRunsOnToItsNextWait) {
    const auto local = std::make_shared<int>();
    host->StartRoutine([this, local]() -> Routine {
        co_await NextFrame();
        DestroyImmediate(host->Owner());
        // The host is already gone, yet Count still runs up to its first wait, and never again
        // after that.
        co_await Count("once");
    });
    Step(3);
    EXPECT_EQ(trace, "once");
    // Only the test's own pointer is left, so the routine and what it captured have been freed.
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(Routines, GoOnInsideTheCallThatResolvesTheirPromise) {
    const Deferred deferred;
    // A default promise counts as resolved, so this does not wait.
    host->StartRoutine(Mark("empty ", Promise()));
    const RoutineHandle waiter = host->StartRoutine(Mark("outer ", Mark("inner ", deferred.GetPromise())));
    waiter.Completion().Then(host.Get(), [this] { trace += "done"; });
    deferred.Resolve();
    // Resolving again does nothing. No Step is needed, as the whole chain runs inside the first
    // call.
    deferred.Resolve();
    EXPECT_EQ(trace, "empty inner outer done");
}

TEST_F(Routines, APromiseResolvedAfterItsWaiterDiedCallsNothing) {
    const Deferred deferred;
    host->StartRoutine(Mark("routine", deferred.GetPromise()));
    deferred.GetPromise().Then(host.Get(), [this] { trace += "callback"; });
    Destroy(host->Owner());
    Step();
    deferred.Resolve();
    EXPECT_EQ(trace, "");
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutineAndFailsItsPromise) {
    const RoutineHandle thrower = host->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    });
    thrower.Completion().Then(host.Get(), [this] { trace += "then "; }).Fail(host.Get(), [this](auto why) {
        trace += why;
    });
    // Waiting on a routine that failed does not fail the waiter; it goes on as if the other had
    // finished.
    host->StartRoutine(Mark(" after", thrower));

    const Testing::ExpectedErrors errors("burnt");
    Step();
    EXPECT_EQ(trace, "burnt after");
}

}  // namespace
