/*
 * Checks what lets a touch through to a button, and how long a hold lasts. One listener serves as
 * delegate to both and writes a character for each callback, so a single string shows which events
 * came and in what order.
 */
#include "framework/input/InputSignals.h"
#include "stations/dragdrop/GenericButton.h"
#include "stations/dragdrop/Holdable.h"
#include "stations/dragdrop/TouchManager.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

struct Listener : Component, IGenericButtonDelegate, IHolddable {
    void DidPressButton(GenericButton&) override { heard += 'p'; }
    void DidHold(Holdable&) override { heard += '['; }
    void OnHold(Holdable&, float) override { heard += '.'; }
    void DidRelease(Holdable&) override { heard += ']'; }

    std::string heard;
};

class TouchGateTest : public Testing::EngineTest {
protected:
    Ref<Listener> listener = Spawn<Listener>();
    int flags = 0;
};

TEST_F(TouchGateTest, AButtonAnswersOnlyWhileTheGateLetsItsCategoryThrough) {
    const auto button = Spawn<GenericButton>();
    button->buttonDelegate = listener;
    button->category = "grill";
    const auto answers = [&] {
        button->OnTouchBegan(0, {}, flags);
        // The exchange empties the record, so each call reports its own press alone.
        return !std::exchange(listener->heard, {}).empty();
    };
    EXPECT_TRUE(answers());
    TouchManager::SetAllowOnlyListed(true);
    EXPECT_FALSE(answers());
    TouchManager::AddCategory("grill");
    EXPECT_TRUE(answers());
    // The list still holds grill, but with the flag off it names the categories to keep out.
    TouchManager::SetAllowOnlyListed(false);
    EXPECT_FALSE(answers());

    // With the list empty again, the refusal below can only come from touch being disabled, which
    // also forgets the active finger 3.
    TouchManager::ClearCategories();
    TouchManager::AddActiveTouch(3);
    TouchManager::SetTouchEnabled(false);
    EXPECT_FALSE(answers());
    EXPECT_FALSE(TouchManager::IsActiveTouch(3));
}

TEST_F(TouchGateTest, AHoldLastsUntilItsOwnFingerLeavesTheBox) {
    const auto pump =
        Build("{name: Pump, BoxCollider: {size: 2}, Holdable: {isHoldable: true, releaseOnOutOfBounds: true}}")
            ->GetComponent<Holdable>();
    pump->holdDelegate = listener;
    Step();
    pump->OnTouchBegan(1, {}, flags);
    // A box of size 2 reaches 1 from its centre, so x = 0.5 is inside and 5 outside. The end of
    // finger 2 must not release the hold.
    MessageBroker::Publish(WorldTouchEndedSignal{{2, 0, 0}});
    MessageBroker::Publish(WorldTouchMovedSignal{{1, 0.5f, 0}});
    Step();
    MessageBroker::Publish(WorldTouchMovedSignal{{1, 5, 0}});
    MessageBroker::Publish(WorldTouchEndedSignal{{1, 5, 0}});
    Step();
    EXPECT_EQ(listener->heard, ".[.]");
}

}  // namespace
}  // namespace Fizzwick2
