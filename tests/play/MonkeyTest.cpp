#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using Monkey = Testing::GameTest;

// Any logged error fails these.

TEST_F(Monkey, BreaksNothingOnTheMapOrInALevel) {
    for (const char* profile : {"map:1:33", "1:25", "2:9"}) {
        LaunchAt(profile, {.framesPerSecond = 10});
        Play("monkey 90; loaded");
    }
}

TEST_F(Monkey, QuittingWithPatronsAtTheCounterBreaksNothing) {
    LaunchAt("1:25", {.framesPerSecond = 10});
    Play("wait 20; tap Hud/Pause; wait 1; tap PauseMenu/Quit; wait 1; tap Confirm; until NextLevel 10");
}

TEST_F(Monkey, KillsAndALostNetworkCostNoLevel) {
    Launch({.framesPerSecond = 10});
    EXPECT_GE(Play("loaded; kills 4")["levels"], 1);
}

}  // namespace
}  // namespace Fizzwick2
