#include "guidance/tutorial/display/TutorialFade.h"

#include "bake/Yaml.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

class TutorialFadeTest : public Testing::EngineTest {
protected:
    Ref<TutorialFade> fade = Build(R"(
        name: Fade
        TutorialFade: {window: guide/window}
        children: [{name: tub, size: 100, TutorialFadeItem: }]
    )")
                                 ->GetComponent<TutorialFade>();
};

TEST_F(TutorialFadeTest, TheScreenDimsOnlyAroundWhatAStepLights) {
    const std::pair<const char*, bool> steps[] = {
        {"{say: tutorial.combos.step.02}", false},
        {"{say: tutorial.combos.step.02, lit: nowhere}", false},
        {"{say: tutorial.combos.step.02, lit: tub}", true},
        {"{lit: tub, until: RefillDone refill_red}", true},
        {"{say: tutorial.combos.step.02, focus: MapQuickPlay}", true},
        {"{say: tutorial.combos.step.02, focus: MapQuickPlay, dim: false}", false},
    };
    for (const auto& [written, dims] : steps) {
        fade->SetFade(TutorialData::FromNode(Bake::ParseYaml(written)).fade);
        EXPECT_EQ(fade->IsShown(), dims) << written;
    }
    fade->SetFade(Assets::Load<TutorialSequence>("guidance/lessons/combos")->tutorialSteps.at(1).fade);
    EXPECT_FALSE(fade->IsShown());
}

}  // namespace
}  // namespace Fizzwick2
