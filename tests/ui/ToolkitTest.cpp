/*
 * Builds widgets from YAML on top of the game's map and taps them through the driver. Show
 * launches the game before it builds the canvas, so the tests that use it begin with it. They
 * gather callbacks in a string or look at whether objects are active, with waits chosen to fall
 * inside or after an animation.
 */
#include "engine/core/Files.h"
#include "stations/dragdrop/TouchManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/effects/ResourceAnimationObject.h"
#include "ui/frames/BaseModal.h"
#include "ui/tooltips/TooltipBubble.h"

namespace {

using namespace Fizzwick2;

/// Widgets on a canvas over the map.
struct Toolkit : Testing::GameTest {
    Ref<GameObject> Show(std::string_view children) {
        LaunchAt("map:1:3");
        return Testing::BuildObject(fmt::format(
            "{{name: Test, layer: UI, Canvas: {{sortingLayer: Party, sortingOrder: 500}}, children: {}}}", children));
    }
};

TEST_F(Toolkit, AModalAnswersOnceEvenOverAPausedGame) {
    const auto modal = Show("[{use: ui/modal}]")->GetComponentInChildren<BaseModal>(true);
    Time::SetScale(0);
    std::string answers;
    // These two serve all three rounds below; the answer for yes comes with ShowModal.
    modal->SetCallbacks(
        {}, [&] { answers += "no "; }, [&] { answers += "close "; });
    // The rounds add yes, close and no in turn. Repeated taps, and Cancel after Confirm, must add
    // nothing, since the first answer has settled the modal.
    for (const std::string_view input :
         {"tap Modal/Confirm; tap Modal/Confirm; tap Modal/Cancel", "tap Modal/Close; tap Modal/Close", "back"}) {
        modal->ShowModal("Title", "Sure?", "Yes", "No", [&] { answers += "yes "; });
        Play("wait 0.6");
        Play(input);
        Play("wait 0.3");
        EXPECT_FALSE(modal->Owner()->IsActiveSelf());
    }
    EXPECT_EQ(answers, "yes close no ");
}

TEST_F(Toolkit, AFrameShownWhileItHidesFinishesTheHideAndStays) {
    const auto frame = Show("[{use: ui/window, active: false, BaseFrame: }]")->GetComponentInChildren<BaseFrame>(true);
    std::string trace;
    frame->Show([&] { trace += "shown "; });
    frame->AnimatedHide([&] { trace += "hidden "; });
    Play("wait 0.05");
    // The hide is still under way here. It has to end and report before the new Show does, hence
    // hidden before again.
    frame->Show([&] { trace += "again"; });
    Play("wait 1");
    EXPECT_EQ(trace, "shown hidden again");
    EXPECT_TRUE(Sees("Test/Frame"));
    EXPECT_FALSE(frame->IsShowing() || frame->IsHiding());
}

TEST_F(Toolkit, AnyButtonThatTheTouchGateLetsThroughClosesTheOpenTooltip) {
    const auto root =
        Show("[{use: ui/tooltip}, {name: Other, use: ui/button, at: [0, -200], with: {category: other}}]");
    const auto bubble = root->GetComponentInChildren<TooltipBubble>(true);
    bubble->AddTooltipInfo("Patrons tip more");
    // Four seconds outlast the waits below, so the timer cannot be what closes the bubble.
    bubble->ShowTooltipTimed(4);
    TouchManager::SetTouchEnabled(false);
    // The half second gives the bubble time to close if the tap got through after all.
    Play(R"(tap Other; wait 0.5; until "Patrons tip more" 0)");
    TouchManager::SetTouchEnabled(true);
    Play(R"(tap Other; gone "Patrons tip more" 0.3)");
}

TEST_F(Toolkit, AResourceIconHidesItsTrailWhileItFadesInAndLosesItWhenItFadesOut) {
    LaunchAt("map:1:3");
    const auto icon = Testing::BuildObject("{use: fx/resource_icon}")->GetComponent<ResourceAnimationObject>();
    const Ref<GameObject> trail = icon->Owner()->Find("Trail");
    // True comes last because the fade out below needs a trail that is showing.
    for (const bool showing : {false, true}) {
        SCOPED_TRACE(showing);
        // The trail should return to this state once the fade in ends; the opposite value on the
        // next line must make no difference.
        trail->SetActive(showing);
        icon->SetManaParticlesActive(!showing);  // The fades alone decide.
        icon->Fade(0.2f, Curve::Linear, 1);
        EXPECT_FALSE(trail->IsActiveSelf());
        Play("wait 0.3");
        EXPECT_EQ(trail->IsActiveSelf(), showing);
    }
    icon->Fade(0.2f, Curve::Linear, -1);
    Play("wait 0.1");
    EXPECT_TRUE(trail->IsActiveSelf());
    Play("wait 0.2");
    EXPECT_FALSE(trail->IsActiveSelf());
}

/// Set FIZZWICK_GALLERY to a file name to get the picture.
TEST_F(Toolkit, EveryTemplateHasRoomForItsText) {
    const auto root = Show(ReadFile(Testing::SourceFolder() / "tests/ui/gallery.yaml"));
    // The labels are looked up among active objects, so the frame and the tooltip have to be open
    // before the check.
    root->GetComponentInChildren<BaseFrame>()->Show();
    root->GetComponentInChildren<TooltipBubble>(true)->ShowTooltip();
    Play("wait 1");
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>())
        EXPECT_FALSE(label->Overflows()) << label->Owner()->Path();
    if (const char* picture = std::getenv("FIZZWICK_GALLERY")) Play(fmt::format("shot {}", picture));
}

}  // namespace
