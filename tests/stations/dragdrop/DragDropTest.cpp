/*
 * Checks that an item dropped far from any drop area goes back to the parent and local position it
 * was last given. The fixture hangs a cup under a shelf; its helper lifts the cup, runs a callback
 * and publishes the end of the same finger, so that a test can give the cup a new home in
 * mid-drag.
 */
#include "engine/render/Camera.h"
#include "framework/input/InputSignals.h"
#include "stations/dragdrop/Draggable.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

class DragDropTest : public Testing::EngineTest {
protected:
    /// Lifts the item with finger 1 and lets it go far from any drop area.
    void DropNowhere(const std::function<void()>& whileDragged = [] {}) {
        const Vec2 nowhere{3, 3};
        // BeginDrag is given a screen point but the signal a world point, so only the first is
        // converted.
        cup->BeginDrag(1, Camera::Main()->WorldToScreen(nowhere));
        whileDragged();
        MessageBroker::Publish(WorldTouchEndedSignal{{1, nowhere.x, nowhere.y}});
    }

    Ref<Camera> camera = Build("Camera: {orthographicSize: 3.75}")->GetComponent<Camera>();
    Ref<GameObject> shelf = Build("{name: Shelf, at: [1, 0]}");
    Ref<Draggable> cup =
        Build("{name: Cup, at: [0.5, 0.5], Draggable: {category: cup}}", shelf)->GetComponent<Draggable>();
};

TEST_F(DragDropTest, AFailedDropPutsTheItemBackWhereItWasLastToldToGo) {
    DropNowhere();
    EXPECT_EQ(cup->Owner()->Parent(), shelf);
    EXPECT_EQ(cup->Owner()->LocalPosition(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(cup->IsDragging());

    const auto tray = Build("{name: Tray, at: [-2, 0]}");
    DropNowhere([&] { cup->ModifyParentAndStartingPosition(tray, {0, 1}); });
    EXPECT_EQ(cup->Owner()->Parent(), tray);
    EXPECT_EQ(cup->Owner()->LocalPosition(), Vec2(0, 1));
}

}  // namespace
}  // namespace Fizzwick2
