#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using Monkey = Testing::GameTest;

// Any logged error fails these, and so does a screen with no way out or a restart that changes the holdings.

TEST_F(Monkey, BreaksNothingOnTheMapOrInALevel) {
    for (const char* profile : {"map:1:33", "1:25", "2:9"}) {
        LaunchAt(profile, {.framesPerSecond = 10});
        EXPECT_GE(Play("monkey 100")["left"], 1) << profile;
        Play("loaded");
    }
}

TEST_F(Monkey, QuittingWithPatronsAtTheCounterBreaksNothing) {
    LaunchAt("1:25", {.framesPerSecond = 10});
    Play("wait 20; tap Hud/Pause; wait 1; tap PauseMenu/Quit; wait 1; tap Confirm; until NextLevel 10");
}

TEST_F(Monkey, KillsAndALostNetworkCostNoLevel) {
    Launch({.framesPerSecond = 10});
    const auto survived = Play("loaded; kills 32");
    EXPECT_GE(survived["levels"], 1);
    EXPECT_GE(survived["purchases"], 1);
}

}  // namespace
}  // namespace Fizzwick2
