/*
 * Checks a button that answers to world touches and a collidable that tells its delegate of the
 * items touching it. Small local types count the presses and collect the categories, and the
 * objects are built in code with plain box colliders.
 */
#include "framework/input/InputSignals.h"
#include "stations/dragdrop/Collidable.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/dragdrop/WorldTouchButton.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

using WorldTouchTest = Testing::EngineTest;

TEST_F(WorldTouchTest, AButtonIsPressedOnlyByItsOwnFingerLiftingInside) {
    struct Counter : WorldTouchButton {
        void OnTouchButtonPressed() override { ++presses; }
        int presses = 0;
    };
    const auto object = GameObject::Create("Button");
    object->AddComponent<BoxCollider>();
    const auto button = object->AddComponent<Counter>();
    const auto release = [&](TouchPoint touch) {
        int flags = 0;
        button->OnTouchBegan(1, {0, 0}, flags);
        Component::Publish(WorldTouchEndedSignal{touch});
        return button->presses;
    };
    // Finger 2 is not the one that began, and finger 1 at x = 3 has left the box. The count is
    // never reset, so the final 1 also shows that neither earlier release pressed.
    EXPECT_EQ(release({2, 0, 0}), 0);
    EXPECT_EQ(release({1, 3, 0}), 0);
    EXPECT_EQ(release({1, 0, 0}), 1);
}

TEST_F(WorldTouchTest, ACollidableReportsItemsOfItsCategories) {
    struct Witness : Object, ICollideDelegate {
        void DidCollide(Draggable& item) override { seen.push_back(item.category); }
        std::vector<std::string> seen;
    } witness;
    const auto make = [] { return GameObject::Create("Box")->AddComponent<BoxCollider>()->Owner(); };
    const auto collidable = make()->AddComponent<Collidable>();
    collidable->categories = {"fish"};
    collidable->collideDelegate = &witness;
    // No box is given a position, so both items overlap the collidable and only the category tells
    // them apart.
    for (const char* category : {"cup", "fish"}) make()->AddComponent<Draggable>()->category = category;
    Step();
    EXPECT_EQ(witness.seen, std::vector<std::string>{"fish"});
}

}  // namespace
}  // namespace Fizzwick2
