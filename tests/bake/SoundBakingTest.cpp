/*
 * Checks that a score is timed from its notation and that faulty scores and recipes are refused
 * with a message that points at the fault.
 */
#include <gmock/gmock.h>

#include "bake/Yaml.h"
#include "bake/audio/Cookbook.h"
#include "bake/audio/Score.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string Header = "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n";

TEST(SoundBakingTest, AScoreLastsItsRepeatsAndRestsAndAShortBarIsRefused) {
    // Two bars of three beats, played twice, are 12 beats, which last 8 seconds at 90 a minute.
    EXPECT_NEAR(Perform(Header + "|: CDE | F z2 :|\n").seconds, 8, 1e-3);
    EXPECT_THAT([] { Perform(Header + "CDE | FG | ABc | c3 |\n"); }, ThrowsMessage<std::exception>(HasSubstr("Bar 1")));
}

TEST(SoundBakingTest, AFaultyRecipeSaysWhatIsWrong) {
    // The recipe that refers to itself is accepted here; the complaint is due only when something
    // cooks it.
    const Cookbook cookbook({}, ParseYaml("echo: [{use: echo}]"));
    const std::pair<const char*, const char*> faults[] = {
        {"layers: []", "needs layers"},
        {"layers: [{use: gong}]", "no part or recipe 'gong'"},
        {"layers: [{use: echo}]", "uses itself"},
        {"layers: [{tone: 440, noise: 900}]", "exactly one of"},
        {"layers: [{tone: 440, attack: 1}]", "more than its attack"},
        {"layers: [{tone: 30000}]", "silent"},
        {"layers: [{say: qux}]", "cannot say the 'q'"},
    };
    for (const auto& fault : faults) {
        // Reading happens inside the lambda too, so a fault may be found while reading or while
        // cooking.
        EXPECT_THAT([&] { cookbook.Cook(Engine::Read<Recipe>(ParseYaml(fault.first))); },
                    ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace Bake
