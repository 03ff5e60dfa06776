/*
 * Checks that a tab controller shows its default page and ignores an index out of range.
 */
#include "framework/widgets/TabController.h"

#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

using TabControllerTest = Testing::EngineTest;

TEST_F(TabControllerTest, SwitchesPagesAndLeavesThemAloneForABadIndex) {
    // Both pages start inactive and tabs count from 0, so a default of 1 must activate B.
    const auto screen = Build(R"(
        name: Screen
        TabController: {tabRoots: [$A, $B], defaultTab: 1}
        children: [{name: A, active: false}, {name: B, active: false}]
    )");
    const auto tabs = screen->GetComponent<TabController>();
    Step();
    EXPECT_TRUE(screen->Find("B")->IsActiveSelf());

    const Testing::ExpectedErrors errors("has no tab 2");
    tabs->SwitchTab(0);
    // With two tabs, index 2 is one past the end. The error is logged, and A stays the current and
    // active page.
    tabs->SwitchTab(2);
    EXPECT_EQ(tabs->CurrentTab(), 0);
    EXPECT_TRUE(screen->Find("A")->IsActiveSelf() && !screen->Find("B")->IsActiveSelf());
}

}  // namespace
}  // namespace Quillbyte
