/*
 * Runs the script "career 8" at 20 frames per second and checks the counts in its answer.
 */
#include "support/GameTest.h"

namespace {

using Career = Testing::GameTest;

TEST_F(Career, ANewcomerWinsTheFirstLevelsAndAffordsUpgradesOnTheWay) {
    Launch({.framesPerSecond = 20});
    const Drive::Json career = Play("career 8");
    EXPECT_EQ(career["plays"], 8);
    EXPECT_GE(career["upgrades"], 3);
}

}  // namespace
