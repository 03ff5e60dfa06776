/*
 * Covers the ways in which objects hear of things: published signals, events, reactive values,
 * queued touches, and the seeded random stream beside them. Most handlers append to a shared
 * string, so order and number of calls are compared at once. The hard cases are handlers that
 * change the list of listeners, or destroy the sender, while a call is under way.
 */
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct Knock {
    int times = 0;
};
// Adds nothing to Knock; it exists to show that handlers of a base type do not receive a derived
// one.
struct LoudKnock : Knock {};

struct Counter : Object {
    void Count() { ++count; }
    int count = 0;
};

struct Signals : Testing::EngineTest {
    Ref<Component> first = Spawn<Component>();
    Ref<Component> second = Spawn<Component>();
    std::string trace;
};

TEST_F(Signals, ArriveByExactTypeAndSurviveWhatHandlersDo) {
    Subscription unwanted;
    first->Receive<Knock>([&](const Knock& knock) {
        trace += fmt::format("a{} ", knock.times);
        // Stops the inner Publish from repeating the changes and publishing without end.
        if (knock.times > 1) return;
        unwanted.Dispose();
        DestroyImmediate(second->Owner());
        first->Receive<Knock>([&](const Knock& later) { trace += fmt::format("new{} ", later.times); });
        // The inner signal is delivered in full before the outer goes on.
        Component::Publish(Knock{2});
    });
    unwanted = first->Receive<Knock>([&] { trace += "unsubscribed "; });
    second->Receive<Knock>([&] { trace += "destroyed "; });
    first->Receive<Knock>([&](const Knock& knock) { trace += fmt::format("z{} ", knock.times); });

    Component::Publish<LoudKnock>();
    Component::Publish(Knock{1});
    // The handler added during Knock 1 hears the inner Knock 2 but not the one it was added in.
    // The disposed handler and the one of the destroyed component come later in the list and are
    // no longer called.
    EXPECT_EQ(trace, "a1 a2 z2 new2 z1 ");
}

TEST_F(Signals, ASubscriptionEndsOnDisableOnlyIfAsked) {
    first->Receive<Knock>([&] { trace += "lasting"; });
    first->ReceiveWhileEnabled<Knock>([&] { trace += "brief"; });
    first->SetEnabled(false);
    // Enabling again does not bring back the subscription that ended on disabling.
    first->SetEnabled(true);
    Component::Publish<Knock>();
    EXPECT_EQ(trace, "lasting");
}

TEST_F(Signals, AnEventHoldsAMethodOnceAndMayBeDestroyedWhileItFires) {
    Counter counter;
    auto event = std::make_unique<Event<int>>();
    event->Add(&counter, &Counter::Count);
    // The event is destroyed in the middle of its own call, which must still return without
    // touching freed memory.
    event->Add(&counter, [&] { event.reset(); });
    event->Add(&counter, &Counter::Count);
    (*event)(1);
    // Adding the same method of the same object a second time has no effect. Handlers may also
    // leave out the event's argument, as both do here.
    EXPECT_EQ(counter.count, 1);
}

TEST_F(Signals, AReactiveValueDeliversOnSubscribingAndOnChangesOnly) {
    Reactive<int> coins = 3;
    coins.Subscribe(first.Get(), [&](int value) { trace += std::to_string(value); });
    for (const int value : {3, 4, 4, 5}) coins.Set(value);
    // The 3 comes from subscribing; setting 3 again, or 4 twice, changes nothing and is not
    // reported.
    EXPECT_EQ(trace, "345");
}

TEST_F(Signals, AFlickWithinOneFrameArrivesWhole) {
    Input::QueueTouch(0, TouchPhase::Began, {0, 0});
    Input::QueueTouch(0, TouchPhase::Ended, {50, 0});
    Input::QueueTouch(1, TouchPhase::Moved, {9, 9});
    Step();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    // A touch that begins and ends between two frames would be lost if only its latest phase were
    // kept. The next step empties the list, so it has to be read in the same frame.
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(RandomStream, CoversItsRangeAndRepeatsForASeed) {
    RandomStream one(7), other(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int number = one.Range(-2, 3);
        ASSERT_EQ(number, other.Range(-2, 3));
        drawn.insert(number);
    }
    // The upper bound is excluded, so 3 is never drawn. A set is sorted, which allows comparing in
    // order.
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(one.Range(4, 4), 4);
}

}  // namespace
