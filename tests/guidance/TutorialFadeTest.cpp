/*
 * Checks when the tutorial's fade dims the screen and which windows it cuts. Steps are parsed from
 * YAML into fade settings and handed to one TutorialFade, built with three pieces that a step can
 * light by name.
 */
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
        children:
          - {name: tub, size: 100, TutorialFadeItem: }
          - {name: lid, at: [0, 5], size: [100, 90], TutorialFadeItem: }
          - {name: flask, at: [110, -90], size: [60, 80], TutorialFadeItem: }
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
        // The same fade takes one step after another, so a step that does not dim must also clear
        // what the last one showed.
        fade->SetFade(TutorialData::FromNode(Bake::ParseYaml(written)).fade);
        EXPECT_EQ(fade->IsShown(), dims) << written;
    }
    fade->SetFade(Assets::Load<TutorialSequence>("guidance/lessons/combos")->tutorialSteps.at(1).fade);
    EXPECT_FALSE(fade->IsShown());
}

/// Two pieces side by side each keep a window, though their rims overlap; one that hardly reaches beyond another shares
/// its window.
TEST_F(TutorialFadeTest, EachLitPieceHasAWindowOfItsOwnUnlessItHardlyReachesBeyondAnother) {
    // About their centres the tub spans 50 each way, the lid lies inside it, and the flask begins
    // 30 to its right; margins of 26 make the windows of tub and flask overlap.
    fade->SetFade(TutorialData::FromNode(Bake::ParseYaml("{lit: [tub, lid, flask]}")).fade);
    // Has to equal the fade's own margin, since the windows are compared exactly.
    constexpr float Margin = 26;
    const auto window = [&](std::string_view item) {
        const Rect rect = fade->Owner()->Find(item)->WorldRect();
        return Rect{rect.min - Margin, rect.max + Margin};
    };
    const std::vector<Rect> windows = fade->Windows(Affine());
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(windows[0].Intersection(windows[1]).IsEmpty());
    EXPECT_EQ(windows[0], window("tub"));
    EXPECT_EQ(windows[1], window("flask"));
}

}  // namespace
}  // namespace Fizzwick2
