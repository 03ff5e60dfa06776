/*
 * Checks the animator that plays states written as YAML: how time, conditions and triggers move it
 * between states, how tracks change an object and its children, and when events are called. A
 * fixture builds an object with one child, both carrying a probe that records calls and offers
 * fields to animate. Further tests cover controllers built on a base, messages about faulty
 * content and the curves themselves.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Keyframes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves as the target of animations: Note is called by events, and color and text are set by
// tracks. The counter shows whether an animator is still writing to its fields.
class AnimatorProbe : public Component {
public:
    void Note(const std::string& word) { heard.push_back(word); }
    void OnFieldsChanged() override { ++fieldChanges; }

    std::vector<std::string> heard;
    int fieldChanges = 0;
    Color color;
    std::string text = "authored";

    // Events and tracks find members by name, so whatever a controller mentions has to be listed
    // here.
    REFLECT(AnimatorProbe, Component, color, text, Note);
};
REGISTER_COMPONENT(AnimatorProbe);

class AnimatorTest : public Testing::EngineTest {
protected:
    // The doubled braces are fmt's escape for single ones. The position of 10, 20 is the base that
    // later expectations add to.
    void Make(std::string_view controller) {
        _object =
            Build(fmt::format("{{at: [10, 20], children: [{{name: Child, AnimatorProbe: {{}}}}], AnimatorProbe: {{}}, "
                              "Animator: {{controller: {}}}}}",
                              controller));
        _animator = _object->GetComponent<Animator>();
        _probe = _object->GetComponent<AnimatorProbe>();
    }

    Ref<GameObject> _object;
    Ref<Animator> _animator;
    Ref<AnimatorProbe> _probe;
};

TEST_F(AnimatorTest, EveryEventFiresOnceAndInOrderWhateverTheFrameRate) {
    // Three ways to spend 2 seconds, down to a single step. Show takes 0.5 and leaves 1.5, which
    // at speed 2 is 3 seconds of Spin: two laps of 1.2 and 0.6 over, half a turn of 120 degrees,
    // so 60.
    for (const auto& [frames, seconds] : {std::pair(120, 1.0f / 60), std::pair(20, 0.1f), std::pair(1, 2.0f)}) {
        Make(R"({Show: {length: 0.5, events: {0: Note(start), 0.26: [Note(a), Note(b)]}, end: Note(shown), then: Spin},
                 Spin: {loop: true, speed: 2, rotation: {0: 0, 1.2 linear: 120}, end: Note(lap)}})");
        _animator->SetTrigger("Show");
        // Setting the trigger fires no events by itself, not even the one at time 0; they wait for
        // the next step.
        EXPECT_THAT(_probe->heard, IsEmpty());
        Step(frames, seconds);
        EXPECT_THAT(_probe->heard, ElementsAre("start", "a", "b", "shown", "lap", "lap")) << frames;
        EXPECT_NEAR(_object->LocalRotation(), 60, 0.1f) << frames;
    }
}

TEST_F(AnimatorTest, AConditionFromAnywhereCountsWhenItComesTrue) {
    Make(R"({Show: {when: Visible, length: 0.2, end: Note(shown), then: Wait}, Wait: {loop: true, length: 1},
             Hide: {when: not Visible, length: 0.2, end: Note(hidden)}, Point: {when: Visible and State == 2}})");
    // Hide's condition holds from the outset, yet nothing plays, because a condition has to turn
    // true and not merely be true.
    RunFor(1);
    _animator->SetBool("Visible", true);
    RunFor(1);
    // Setting the same value again is no change, so Show does not restart and the animator stays
    // in Wait.
    _animator->SetBool("Visible", true);
    EXPECT_EQ(_animator->CurrentState(), "Wait");
    _animator->SetInteger("State", 2);
    EXPECT_EQ(_animator->CurrentState(), "Point");
    _animator->SetBool("Visible", false);
    RunFor(1);
    EXPECT_THAT(_probe->heard, ElementsAre("shown", "hidden"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedAndIsUsedOnce) {
    Make("{start: Open, Open: {length: 1, then: Ready}, Ready: {}, Go: {from: Ready, end: Note(went), then: Ready}}");
    _object->SetActive(false);
    // Set while the object is inactive and in a state that Go cannot be reached from. The trigger
    // is kept until Ready is entered after 1 second.
    _animator->SetTrigger("Go");
    _object->SetActive(true);
    RunFor(0.9f);
    EXPECT_THAT(_probe->heard, IsEmpty());
    RunFor(1);
    // Go returns to Ready at once, so a trigger that was not used up would send it round again and
    // note a second word.
    EXPECT_THAT(_probe->heard, ElementsAre("went"));
}

TEST_F(AnimatorTest, TracksReachChildrenAndFieldsFromTheFirstMoment) {
    Make(R"({Show: {offset: {0: [0, 100], 1 linear: 0}, Child.alpha: {0: 0, 1 linear: 1}, Child.text: {0: a, 0.75: b},
                    Child.active: {0: false, 0.25: true}}})");
    const auto child = _object->Find("Child")->GetComponent<AnimatorProbe>();
    _animator->SetTrigger("Show");
    // The first key applies as soon as the trigger is set: the authored 10, 20 plus an offset of
    // 0, 100.
    EXPECT_EQ(_object->AnchoredPosition(), Vec2(10, 120));
    EXPECT_FALSE(child->Owner()->IsActiveSelf());

    // An offset adds to wherever the object has been put, so moving it midway is respected: -5, 0
    // plus the remaining half of 100 gives -5, 50.
    _object->SetAnchoredPosition({-5, 0});
    Step(1, 0.5f);
    EXPECT_EQ(_object->AnchoredPosition(), Vec2(-5, 50));
    EXPECT_EQ(child->color, Color(Color::White().WithAlpha(0.5f)));
    EXPECT_EQ(child->text, "a");
    Step(1, 0.5f);
    EXPECT_EQ(child->text, "b");

    const int changes = child->fieldChanges;
    _object->SetAnchoredPosition({1, 1});
    // The state ended at 1 second, so these steps must neither move the object back nor touch the
    // child's fields.
    Step(5);
    EXPECT_EQ(_object->AnchoredPosition(), Vec2(1, 1)) << "a finished state lets go";
    EXPECT_GT(changes, 0);
    EXPECT_EQ(child->fieldChanges, changes);
}

TEST_F(AnimatorTest, NothingIsLeftHalfWay) {
    Make(R"({Grow: {scale: {0: 1, 1: 3}, end: Note(grown)}, Wobble: {loop: true, length: 1, rotation: {wave: 9}},
             Slide: {blend: 1, x: 110}, Close: {length: 0.1, end: SetActive(false), then: Wobble}})");
    // Each state is interrupted after a quarter of a second. Grow jumps to its last key, scale 3,
    // without calling its end event, and the looping Wobble puts the rotation back to 0. Slide is
    // still blending, so x lies between 10 and 110.
    for (const char* trigger : {"Grow", "Wobble", "Slide"}) {
        _animator->SetTrigger(trigger);
        Step(1, 0.25f);
    }
    EXPECT_EQ(_object->LocalScale(), Vec2(3));
    EXPECT_EQ(_object->LocalRotation(), 0);
    EXPECT_GT(_object->AnchoredPosition().x, 10);
    EXPECT_LT(_object->AnchoredPosition().x, 110);
    EXPECT_THAT(_probe->heard, IsEmpty());

    _animator->SetTrigger("Close");
    // Close ends by switching the object off, which takes precedence over moving on to Wobble.
    // Switched on again, it has no state and its authored placement.
    Step(1, 2);
    _object->SetActive(true);
    EXPECT_EQ(_animator->CurrentState(), "");
    EXPECT_EQ(_object->GetPlacement(), (Placement{.position = {10, 20}}));
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorRunsWhilePaused) {
    Time::SetScale(0);
    Make("{start: Push, Push: {length: 1, speed: PullSpeed, end: Note(done)}}");
    // At speed 4 the state's one second passes in 0.25, within the 0.3 that are run once the
    // animator ignores the paused clock.
    _animator->SetFloat("PullSpeed", 4);
    RunFor(1);
    EXPECT_THAT(_probe->heard, IsEmpty());
    _animator->SetUnscaled(true);
    RunFor(0.3f);
    EXPECT_THAT(_probe->heard, ElementsAre("done"));
}

TEST_F(AnimatorTest, AControllerChangesItsBaseSettingBySetting) {
    // Only y is replaced. The start state, x and the end event still come from the base, so the
    // position is 1, 5 and the event is heard.
    Make("{base: {start: Show, Show: {x: 1, y: 2, end: Note(shown)}}, Show: {y: 5}}");
    Step();
    EXPECT_EQ(_object->AnchoredPosition(), Vec2(1, 5));
    EXPECT_THAT(_probe->heard, ElementsAre("shown"));
}

TEST_F(AnimatorTest, MistakesInContentAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{A: {Chlid.scale: 1}}", "no 'Chlid'"},
        {"{A: {Child.colour: white}}", "no 'colour'"},
        {"{A: {end: Missing}}", "'Missing'"},
        {"{A: {then: B}}", "no state 'B'"},
        {"{A: {when: State = 2}}", "expected a condition"},
        {"{A: {x: {0: 0, 1 swoosh: 1}}}", "no easing 'swoosh'"},
        {"{A: {x: {1: 0, 0.5: 1}}}", "ascend"},
        {"{A: {length: 1, events: {2: Note(late)}}}", "after the animation's end"},
    };
    for (const auto& [controller, complaint] : cases) {
        const Testing::ExpectedErrors expected(complaint);
        // The object is built inactive, so no state plays and the complaint has to come from
        // verifying the content. Verifying is switched off again after each build so that it does
        // not carry over.
        Assets::SetVerifying(true);
        Build(fmt::format(
            "{{active: false, children: [{{name: Child}}], AnimatorProbe: {{}}, Animator: {{controller: {}}}}}",
            controller));
        Assets::SetVerifying(false);
    }
}

TEST(AnimationCurveTest, EveryEasingArrivesAndAWaveIsASine) {
    // Some of these overshoot or swing on the way, but they too have to begin at 0 and end at 1,
    // or a track would miss its keys.
    for (const char* name : {"smooth", "linear", "step", "in", "out", "back", "anticipate", "elastic", "bounce"}) {
        EXPECT_NEAR(Ease(*EasingNamed(name), 0), 0, 1e-5f) << name;
        EXPECT_NEAR(Ease(*EasingNamed(name), 1), 1, 1e-5f) << name;
    }
    const auto wave = Read<AnimationCurve>(Bake::ParseYaml("{wave: 3, about: 10, cycles: 2, phase: 0.1}"));
    for (float time = 0; time <= 1; time += 0.07f) {
        // The phase delays the wave by a tenth of a cycle: at time 0 the angle is -36 degrees,
        // which gives about 8.24.
        EXPECT_NEAR(wave.Evaluate(time), 10 + 3 * std::sin(glm::radians(360 * (2 * time - 0.1f))), 1e-3f);
    }
}

}  // namespace
}  // namespace Engine
