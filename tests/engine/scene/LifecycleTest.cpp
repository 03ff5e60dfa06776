/*
 * Pins down when component hooks run and what becomes of references as objects are destroyed,
 * copied and reparented. Witness components append a line per hook to one shared list, and the
 * tests advance frames with Step and compare what Heard returns, so order across objects is
 * checked as well as within one. Reading the list empties it, which lets a test call Heard just to
 * discard the lines of its setup.
 */
#include "engine/scene/SceneEvent.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

class Witness : public Component {
public:
    // Runs after the hook's line is recorded, so a reaction that throws or destroys the object
    // still leaves its line in the list.
    std::function<void(std::string_view hook)> react;
    Ref<Witness> partner;
    std::vector<Ref<GameObject>> marks;
    SceneEvent<int> rang;
    int number = 0;

    void SetNumber(int value) { number = value; }

private:
    void Note(std::string_view hook) {
        heard.push_back(fmt::format("{} {}", Name(), hook));
        // A reaction to one hook can set off others: destroying the object during "update" comes
        // back here with "disable" and "destroy", so reactions check the hook's name.
        if (react) react(hook);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    REFLECT(Witness, Component, partner, marks, rang, number, SetNumber);
};
REGISTER_COMPONENT(Witness);

struct Lifecycle : Testing::EngineTest {
    // The list is global and outlives a test, so lines left by an earlier one are dropped here.
    Lifecycle() { heard.clear(); }
};

TEST_F(Lifecycle, HooksRunInSceneOrderAndAnInactiveObjectWakesLate) {
    const auto root =
        Build("{name: a, Witness: , children: [{name: b, Witness: }, {name: c, active: false, Witness: }]}");
    EXPECT_THAT(Heard(), ElementsAre("a awake", "a enable", "b awake", "b enable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    root->Find("c")->SetActive(true);
    // Switched off before the next frame, c has woken but not started; its start is still owed
    // when the root comes back.
    root->SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("c awake", "c enable", "a disable", "b disable", "c disable"));
    Step();
    EXPECT_THAT(Heard(), IsEmpty());

    root->SetActive(true);
    Step();
    EXPECT_THAT(Heard(), testing::AllOf(testing::Contains("c start"), testing::Not(testing::Contains("a start"))));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndThenEveryRefIsNull) {
    const auto root = Build("{name: a, Witness: {partner: $b}, children: [{name: b, Witness: }]}");
    const auto witness = root->GetComponent<Witness>();
    bool partnerWasThere = false;
    // Assigned at each hook, so the value that remains is the one from "destroy", the last to run.
    witness->react = [&](std::string_view hook) { partnerWasThere = hook == "destroy" && witness->partner; };

    Destroy(root);
    EXPECT_TRUE(root);
    Step();
    EXPECT_TRUE(partnerWasThere);
    EXPECT_FALSE(root || witness);
    // Going through a null Ref throws instead of touching freed memory.
    EXPECT_THROW(witness->SetNumber(1), std::logic_error);

    Spawn<Witness>();  // Takes over the freed bookkeeping, which must not revive the old Refs.
    EXPECT_FALSE(root || witness);
}

TEST_F(Lifecycle, TimedDestroyCountsScaledTime) {
    const auto object = GameObject::Create("doomed");
    Destroy(object, 0.5f);
    Time::SetScale(0);
    // A whole second at scale 0 uses up none of the half second; the later 0.6 at scale 1 does.
    RunFor(1);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, AHookMayDestroyItsObjectOrThrowWithoutHarmingTheOthers) {
    const auto first = Spawn<Witness>("a");
    const auto second = Spawn<Witness>("b");
    Spawn<Witness>("c");
    Step();
    first->react = [&](std::string_view hook) {
        if (hook == "update") DestroyImmediate(first->Owner());
    };
    second->react = [](std::string_view hook) {
        if (hook == "update") throw std::runtime_error("spilt");
    };
    Heard();

    const Testing::ExpectedErrors errors("Witness on b: spilt");
    Step();
    // Destroyed in its own update, a gets no "late", while b has thrown and still gets one.
    EXPECT_THAT(Heard(), ElementsAre("a update", "a disable", "a destroy", "b update", "c update", "b late", "c late"));
}

TEST_F(Lifecycle, QuittingPausesAndBlursFirst) {
    Spawn<Witness>("a");
    Heard();
    _runtime->SetInBackground(true);
    _runtime->SetInBackground(false);
    _runtime->Quit();
    // Returning undoes the two steps in reverse, focus before resume. Quitting from the foreground
    // then goes through pause and blur again.
    EXPECT_THAT(Heard(), ElementsAre("a pause", "a blur", "a focus", "a resume", "a pause", "a blur", "a quit"));
}

TEST_F(Lifecycle, ACopyPointsIntoItselfButKeepsReferencesToTheOutside) {
    const auto outside = GameObject::Create("outside");
    const auto original = Build(R"(
        name: a
        Witness: {partner: $b, marks: [$b], rang: [$b.SetNumber, $b.SetActive(false)]}
        children: [{name: b, Witness: }])")
                              ->GetComponent<Witness>();
    original->marks.push_back(outside);

    const Ref<Witness> copy = Instantiate(original);
    const Ref<GameObject> child = copy->Owner()->Find("b");
    EXPECT_EQ(copy->partner->Owner(), child);
    EXPECT_THAT(copy->marks, ElementsAre(child, outside));

    // SetNumber takes the 7 that the event is called with, while SetActive keeps the false written
    // in the scene text.
    copy->rang(7);
    EXPECT_EQ(copy->partner->number, 7);
    EXPECT_FALSE(child->IsActiveSelf());
    EXPECT_EQ(original->partner->number, 0);
}

TEST_F(Lifecycle, AnchorsFollowTheParentAndReparentingKeepsThePlaceInTheWorld) {
    const auto panel = Build(R"(
        name: panel
        at: [10, 0]
        size: [200, 100]
        children: [{name: bar, anchor: fill-top, pivot: top, size: [-20, 30]}])");
    const auto bar = panel->Find("bar");
    // The panel spans -90 to 110 across and -50 to 50 up. The bar is 200 - 20 = 180 wide about x =
    // 10, and hangs 30 down from the top edge at 50.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-80, 20}, {100, 50}}));
    panel->SetSize({400, 200});
    EXPECT_EQ(bar->WorldRect(), (Rect{{-180, 70}, {200, 100}}));

    const auto mirror = Build("{name: mirror, at: [3, 4], rotation: 90, scale: [-2, 2]}");
    const auto dot = Build("{name: dot, at: [1, 2], rotation: 30}");
    // A point off the origin also shows a change of rotation or scale, which comparing positions
    // would miss.
    const Vec2 tip = dot->TransformPoint({1, 1});
    dot->SetParent(mirror);
    EXPECT_LT(glm::distance(dot->TransformPoint({1, 1}), tip), 1e-4f);
}

}  // namespace
