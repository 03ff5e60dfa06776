/*
 * Drives a state machine by events and compares the order in which its enter, exit and update
 * actions ran. Traced states append to one string, so a single comparison shows which actions ran,
 * how often and in what order. The later tests send events from inside actions, where a transition
 * interrupts the list of actions being run.
 */
#include "framework/fsm/Fsm.h"

#include <gtest/gtest.h>

#include "support/ExpectedErrors.h"

namespace Common {
namespace {

class FsmTest : public testing::Test {
protected:
    /// A state that writes "+A" on entry and "-A" on exit.
    FsmState& AddTraced(const std::string& name) {
        // The name is a reference parameter, so the actions capture it by value; they run long
        // after this call has returned.
        return fsm.AddState(name).OnEnter([=, this] { trace += '+' + name; }).OnExit([=, this] {
            trace += '-' + name;
        });
    }

    Fsm fsm{"Test"};
    std::string trace;
};

TEST_F(FsmTest, OwnTransitionsWinOverGlobalOnesAndUnknownEventsAreIgnored) {
    AddTraced("A").AddTransition("Go", "B");
    AddTraced("B").AddTransition("Again", "B");
    AddTraced("C");
    fsm.AddGlobalTransition("Go", "C");
    fsm.SendEvent("Go");  // Not started yet.
    fsm.Start("A");
    // "Nonsense" does nothing, "Go" takes A's own way to B rather than the global one to C,
    // "Again" leaves and re-enters B, and the last "Go" falls back to the global transition
    // because B has none of its own.
    for (const char* event : {"Nonsense", "Go", "Again", "Go"}) fsm.SendEvent(event);
    // Starting a running machine leaves the current state first, hence the "-C" before the last
    // "+A".
    fsm.Start("A");
    EXPECT_EQ(trace, "+A-A+B-B+B-B+C-C+A");
}

TEST_F(FsmTest, AnActionThatLeavesTheStateEndsItsPass) {
    // "Go" switches to B in the middle of A's enter actions, so the "!" behind it must not run.
    // B's update does the same, and C's "." stays out as well: the new state is not updated in the
    // same pass.
    AddTraced("A").OnEnter([this] { fsm.SendEvent("Go"); }).OnEnter([this] { trace += '!'; });
    AddTraced("B").OnUpdate([this] { fsm.SendEvent("Go"); }).OnUpdate([this] { trace += '!'; });
    AddTraced("C").OnUpdate([this] { trace += '.'; });
    fsm.AddTransitions({{"A", "Go", "B"}, {"B", "Go", "C"}});
    fsm.Start("A");
    fsm.Update();
    EXPECT_EQ(trace, "+A-A+B-B+C");
}

TEST_F(FsmTest, ReenteringFromAnEnterActionRunsTheLaterActionsOnce) {
    int visits = 0;
    AddTraced("A").AddTransition("Again", "A").OnEnter([&] {
        // The inner entry, with visits at 2, runs through to the "!"; the outer pass then ends,
        // leaving one "!" instead of two. Without the count the state would re-enter itself
        // endlessly.
        if (++visits == 1) fsm.SendEvent("Again");
    });
    fsm.GetState("A")->OnEnter([this] { trace += '!'; });
    fsm.Start("A");
    EXPECT_EQ(trace, "+A-A+A!");
}

TEST_F(FsmTest, AnExitActionMayNotChangeTheState) {
    int exits = 0;
    fsm.AddState("A").AddTransition("Go", "B").OnExit([&] {
        // The event is sent on the first exit alone, so a machine that accepted it would fail the
        // expectation instead of recursing.
        if (++exits == 1) fsm.SendEvent("Go");
    });
    fsm.AddState("B");
    fsm.Start("A");
    EXPECT_THROW(fsm.SendEvent("Go"), std::logic_error);
}

TEST_F(FsmTest, MistakesInBuildingFailBeforeTheMachineRuns) {
    // A transition may name a state that is added later, so a missing target comes to light at
    // Start and not here.
    AddTraced("A").AddTransition("Go", "Misspelt");
    const Testing::ExpectedErrors errors;
    EXPECT_THROW(fsm.AddState("A"), std::logic_error);
    EXPECT_THROW(fsm.GetState("A")->AddTransition("Go", "A"), std::logic_error);
    EXPECT_THROW(fsm.Start("A"), std::logic_error);
    // Start checks the targets before it enters A, so not even "+A" is written.
    EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace Common
