/*
 * Tests colliders, point queries and trigger events against a bare runtime. Colliders are placed
 * directly, and overlaps are brought up to date by an explicit sync or by a runtime step. A
 * listener logs what it hears as signed names, so one comparison checks which events came, how
 * often and in what order.
 */
#include "engine/physics/Physics.h"

#include <array>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sensor : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Ref<Collider> other) override {
        _heard.push_back("+" + other->Name());
        // Runs after the entry is logged, so an exit caused by the callback itself is listed
        // behind its enter.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Ref<Collider> other) override { _heard.push_back("-" + other->Name()); }
    // Empties the log as well, so each check sees just the events since the last one.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    std::function<void(Ref<Collider>)> onEnter;

private:
    std::vector<std::string> _heard;
};

class PhysicsTest : public testing::Test {
protected:
    template <class Shape = BoxCollider>
    static Ref<Shape> Add(std::string name, Vec2 position = {}, float depth = 0, Layer layer = Layer::Touch) {
        const Ref<GameObject> object = GameObject::Create(std::move(name));
        object->SetPlacement({.position = position, .depth = depth});
        object->SetLayer(layer);
        return object->AddComponent<Shape>();
    }

    Runtime runtime;
};

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
    const auto box = Add("Box", {10, 0});
    box->SetOffset({1, 0});
    box->Owner()->SetLocalScale({-2, 1});
    box->Owner()->SetLocalRotation(90);
    // The offset (1, 0) is scaled to (-2, 0) and turned to (0, -2), which puts the middle at (10,
    // -2). The unit box becomes 1 wide and 2 tall, covering x 9.5 to 10.5 and y -3 to -1.
    EXPECT_TRUE(box->OverlapPoint({10.4f, -2.9f}));
    EXPECT_FALSE(box->OverlapPoint({10.6f, -2}));
    EXPECT_FALSE(box->OverlapPoint({10, 0}));

    const auto circle = Add<CircleCollider>("Circle");
    EXPECT_TRUE(circle->OverlapPoint({0.3f, 0.3f}));
    // About 0.57 from the middle, outside a radius of 0.5, though a unit box would contain it.
    EXPECT_FALSE(circle->OverlapPoint({0.4f, 0.4f}));

    box->Owner()->SetLocalScale(0);  // As at the start of a pop-in.
    EXPECT_FALSE(box->OverlapPoint({10, -2}));
}

TEST_F(PhysicsTest, PointQueryKeepsTheNearestOfItsLayer) {
    Add("Far", {}, 5);
    Add("First");
    Add("OtherLayer", {}, -9, Layer::Default);
    Add("Disabled", {}, -9)->SetEnabled(false);
    Add("Elsewhere", {3, 0}, -9);
    Add("Second");
    Add("Near", {}, -1);

    std::array<Ref<Collider>, 3> hits;
    // Four colliders match but there is room for three, so the deepest is dropped although it was
    // added first. Equal depths keep the order they were added in.
    ASSERT_EQ(Physics::OverlapPoint({0, 0}, MaskOf(Layer::Touch), hits), 3);
    // The extra parentheses keep the macro from splitting the array at its commas.
    EXPECT_THAT((std::array{hits[0]->Name(), hits[1]->Name(), hits[2]->Name()}),
                ElementsAre("Near", "First", "Second"));
    EXPECT_FALSE(Physics::OverlapPoint({9, 9}));
}

TEST_F(PhysicsTest, OverlapsBeginAndEndOnce) {
    const auto sensor = Add("Area")->Owner()->AddComponent<Sensor>();
    const auto item = Add("Item", {5, 0});
    const auto moveTo = [&](float x) {
        item->Owner()->SetPosition({x, 0});
        Physics::SyncTriggers();
        return sensor->Take();
    };
    EXPECT_THAT(moveTo(1.1f), IsEmpty());
    EXPECT_THAT(moveTo(0.9f), ElementsAre("+Item"));
    EXPECT_THAT(moveTo(0), IsEmpty());
    // Forgets the current overlap, so the next sync reports an exit and a new enter without any
    // movement.
    item->ResetOverlaps();
    EXPECT_THAT(moveTo(0), ElementsAre("-Item", "+Item"));
    EXPECT_THAT(moveTo(2), ElementsAre("-Item"));

    item->Owner()->SetPosition({0, 0});
    runtime.Step(0.1f);
    // The exit must arrive during this call, as no sync or step follows before the log is read.
    item->Owner()->SetActive(false);
    EXPECT_THAT(sensor->Take(), ElementsAre("+Item", "-Item"));
    item->Owner()->SetActive(true);
    runtime.Step(0.1f);
    DestroyImmediate(item->Owner());
    EXPECT_THAT(sensor->Take(), ElementsAre("+Item", "-Item"));
}

TEST_F(PhysicsTest, ListenersMayDestroyWhatIsAboutToEnter) {
    const auto sensor = Add("Area")->Owner()->AddComponent<Sensor>();
    Add("First");
    const auto second = Add("Second");
    // Second goes before its own enter is delivered, so it must not be heard at all. First goes
    // during its enter, and the nested sync must not repeat or lose events.
    sensor->onEnter = [&](Ref<Collider> first) {
        DestroyImmediate(second->Owner());
        DestroyImmediate(first->Owner());
        Physics::SyncTriggers();
    };
    Physics::SyncTriggers();
    EXPECT_THAT(sensor->Take(), ElementsAre("+First", "-First"));
}

}  // namespace
}  // namespace Engine
