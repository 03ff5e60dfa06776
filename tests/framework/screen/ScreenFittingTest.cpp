/*
 * Resizes the screen and moves its safe area, then checks the camera's size and a panel's edges.
 */
#include "engine/render/Camera.h"
#include "framework/screen/NotchHandler.h"
#include "framework/services/ServiceRegistry.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

using ScreenFittingTest = Testing::EngineTest;

TEST_F(ScreenFittingTest, OnlyAScreenNearFourByThreeGetsTheTallerView) {
    const auto camera = Build("{name: Camera, Camera: , CameraSizeFitter: }")->GetComponent<Camera>();
    // At a height of 750 the widths give ratios of about 1.33, 1.6, 1.25 and 2.17. Only 4:3 itself
    // gets 4.2; 1.25 is already too far from it.
    for (const auto& [width, size] : {std::pair(1000, 4.2f), {1200, 3.55f}, {938, 3.55f}, {1630, 3.55f}}) {
        Screen::Resize(width, 750);
        Step();
        EXPECT_EQ(camera->OrthographicSize(), size) << width;
    }
}

TEST_F(ScreenFittingTest, ThePanelsInsetFollowsTheNotch) {
    ServiceRegistry::Get().Add(*Spawn<NotchHandlerService>());
    Screen::SetSafeArea({{80, 0}, Screen::Size()});
    const auto panel =
        Build("{name: View, size: 1000, children: [{name: Panel, anchor: fill, NotchHandler: }]}")->Child(0);
    // The 80 pixels become 100 of the view's 1000 units, moving the left edge from -500 to -400:
    // the inset is scaled, not copied.
    EXPECT_EQ(panel->WorldRect(), (Rect{{-400, -500}, {500, 500}}));

    // With the notch on the other side the right edge moves in and the left one must return to
    // -500, so no inset may be left over from before.
    Screen::SetSafeArea({{0, 0}, Screen::Size() - Vec2(80, 0)});
    Step();
    EXPECT_EQ(panel->WorldRect(), (Rect{{-500, -500}, {400, 500}}));
}

}  // namespace
}  // namespace Fizzwick2
