/*
 * Plays touch scripts against the running game and records which touch signals are broadcast.
 * Signals can be switched off and on by message, while taps registered with the input controller
 * keep working. The records pair "v" for down and "^" for up with the touch's number.
 */
#include "framework/input/InputManagerService.h"
#include "framework/input/InputSignals.h"
#include "support/GameTest.h"

namespace Quillbyte {
namespace {

class TouchSignalsTest : public Testing::GameTest {
protected:
    TouchSignalsTest() {
        LaunchAt("map:1:9");
        MessageBroker::Receive<TouchBeganSignal>(&owner, [this](const TouchPoint& touch) { Hear('v', touch); });
        MessageBroker::Receive<TouchEndedSignal>(&owner, [this](const TouchPoint& touch) { Hear('^', touch); });
    }

    void Hear(char what, const TouchPoint& touch) { heard += fmt::format("{}{} ", what, touch.touchID); }

    Object owner;
    std::string heard;
};

TEST_F(TouchSignalsTest, SilencedTouchesAreNotReplayedAndOneEnableUndoesEveryDisable) {
    MessageBroker::Publish(DisableGenericTouches{});
    // Disabling does not nest: the single enable below outweighs both messages.
    MessageBroker::Publish(DisableGenericTouches{});
    Play("down 1 5,5; down 2 5,5; up 2 5,5; wait 0.1");
    MessageBroker::Publish(EnableGenericTouches{});
    // Finger 1 went down in silence, so its lift is heard without a matching "v". Finger 2 came
    // and went while signals were off and never appears.
    Play("up 1 5,5; down 3 5,5; up 3 5,5");
    EXPECT_EQ(heard, "^1 v3 ^3 ");
}

TEST_F(TouchSignalsTest, EveryRegistrationAddsATapOfItsOwnThatWorksWhileTouchesAreOff) {
    int taps = 0;
    const RegisterTapRecognizer request{.onTap = [&] { ++taps; }};
    InputManagerController::Get().RegisterTap(request);
    // The same request registered twice makes two recognizers, so one tap calls onTap twice.
    InputManagerController::Get().RegisterTap(request);
    MessageBroker::Publish(DisableGenericTouches{});
    Play("down 1 5,5; up 1 5,5");
    EXPECT_EQ(taps, 2);
    // Held for half a second, the press is no tap, and the count stays at 2.
    Play("down 1 5,5; wait 0.5; up 1 5,5");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace Quillbyte
