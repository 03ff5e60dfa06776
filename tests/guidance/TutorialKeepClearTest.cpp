#include "engine/ui/Label.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

using TutorialKeepClearTest = Testing::EngineTest;

/// A window's words stand over the backdrop behind it, which takes the touches that the window's pictures let by; a
/// sheet opened after the window lies over the words beneath it.
TEST_F(TutorialKeepClearTest, AWordIsUnderAScreenOnlyWhereWhatTakesTheTouchThereIsDrawnOverIt) {
    Build("{Camera: }");
    const Ref<Canvas> lesson = Build("{Canvas: {sortingOrder: 100}}")->GetComponent<Canvas>();
    const Ref<GameObject> screens = Build(R"({Canvas: , children: [
        {name: Backdrop, anchor: fill, Image: {blocksPointers: true}},
        {name: Window, children: [
            {name: Panel, at: [-300, 0], size: 200, Image: {blocksPointers: true},
             children: [{name: OnPanel, size: [120, 40], Label: {text: "9%"}}]},
            {name: Loose, at: [0, 0], size: [120, 40], Label: {text: "7.5%"}},
            {name: Beneath, at: [300, 0], size: [120, 40], Label: {text: "17"}}]},
        {name: Sheet, at: [300, 0], size: 200, Image: {blocksPointers: true}}]})");
    Step();
    const std::pair<const char*, bool> words[] = {
        {"Window/Panel/OnPanel", false},  // On its own screen's panel.
        {"Window/Loose", false},          // Over the backdrop, drawn before its window.
        {"Window/Beneath", true},         // Under the sheet, drawn after its window.
    };
    for (const auto& [path, under] : words) {
        const Ref<Label> label = screens->Find(path)->GetComponent<Label>();
        ASSERT_TRUE(label->IsVisible()) << path;
        EXPECT_EQ(TutorialKeepClear::IsUnderAScreen(*label, *lesson), under) << path;
    }
}

}  // namespace
}  // namespace Fizzwick2
