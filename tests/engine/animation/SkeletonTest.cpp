/*
 * Plays a small made-up rig through SkeletonRenderer and compares what is heard and where bones
 * end up with values worked out by hand. Make builds a fresh skeleton whose two signals write into
 * one shared list, so the order between events and completions is checked too. Timing tests hand
 * their setup to ExpectAtEveryRate, which replays it at three frame rates. The later tests load
 * the game's own rigs and count painted quads, or feed in broken rigs and read the complaint.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// The top-level mix of 0 makes animations take over at once; lean has its own mix of 1 second. The
// lengths set the expected lists below: jump ends at 0.5 and idle loops every 0.6.
constexpr std::string_view Puppet = R"(
mix: 0
bones:
  body: {}
  arm_*: {parent: body, at: [10, 0]}
  hand_*: {parent: arm_*, at: [0, -20], upright: true}
  cup_*: {parent: hand_*, at: [0, 5]}
poses:
  raised: {arm_*.rotation: 60}
animations:
  jump: {length: 0.5, events: {0: off, 0.25: top, 0.5: down}}
  idle: {length: 0.6}
  wave: {with: [raised], arm_*.rotation: 30}
  lean: {mix: 1, length: 2, body.x: 100}
)";

class SkeletonTest : public Testing::EngineTest {
protected:
    void Make() {
        // Destroying the old skeleton first keeps its handlers from adding to the list of the next
        // run.
        if (_skeleton) DestroyImmediate(_skeleton->Owner());
        _heard.clear();
        _skeleton = Spawn<SkeletonRenderer>();
        _skeleton->SetRig(Rig::FromContent(Bake::ParseYaml(Puppet)));
        _skeleton->EventRaised.Add(_skeleton.Get(), [this](const std::string& name) { _heard.push_back(name); });
        _skeleton->Completed.Add(_skeleton.Get(),
                                 [this](const std::string& name) { _heard.push_back(name + " done"); });
    }

    /// Two seconds at 60 frames a second, at 10, and in one frame.
    void ExpectAtEveryRate(const std::function<void()>& arrange, const std::vector<std::string>& expected) {
        // The single frame of 2 seconds is the hard case: events, ends of loops and changes of
        // animation that it jumps over must still come out in order of time.
        for (const auto& [frames, seconds] : {std::pair(120, 1.0f / 60), std::pair(20, 0.1f), std::pair(1, 2.0f)}) {
            Make();
            // Must follow Make, which replaces _skeleton; the setups reach it through this and so
            // get the new one.
            arrange();
            Step(frames, seconds);
            EXPECT_EQ(_heard, expected) << frames << " frames";
        }
    }

    void ExpectBoneAt(std::string_view bone, Vec2 place) const {
        EXPECT_NEAR(glm::distance(_skeleton->BonePosition(bone), place), 0, 0.01f) << bone;
    }

    Ref<SkeletonRenderer> _skeleton;
    std::vector<std::string> _heard;
};

TEST_F(SkeletonTest, EventsAndCompletionsFireOnceAndEveryLoopCompletes) {
    const auto arrange = [this] {
        _skeleton->SetAnimation("jump").Then(_skeleton.Get(), [this] { _heard.push_back("promise"); });
        _skeleton->AddAnimation("idle", true);
    };
    // Jump ends at 0.5, and idle then completes at 1.1 and 1.7. The next completion, at 2.3, lies
    // beyond the two seconds.
    ExpectAtEveryRate(arrange, {"off", "top", "down", "jump done", "promise", "idle done", "idle done"});
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheEntryBefore) {
    const auto arrange = [this] {
        _skeleton->SetAnimation("jump");
        _skeleton->AddAnimation("idle", true, 0.3f);  // Cuts the jump short.
        _skeleton->AddAnimation("jump", false, 1.3f);
    };
    // Idle starts at 0.3, before jump's event at 0.5, so neither "down" nor "jump done" is heard.
    // It completes at 0.9 and 1.5. The second jump starts at 0.3 + 1.3 = 1.6 and has only reached
    // "top", at 1.85, when time runs out.
    ExpectAtEveryRate(arrange, {"off", "top", "idle done", "idle done", "off", "top"});
}

TEST_F(SkeletonTest, ACompletionHandlerMaySetAnotherAnimation) {
    const auto arrange = [this] {
        _skeleton->Completed.Add(_skeleton.Get(), [this](const std::string& name) {
            if (name == "idle") _skeleton->SetAnimation("jump");
        });
        _skeleton->SetAnimation("idle", true);
        _skeleton->AddAnimation("wave");
    };
    // Setting jump from inside the handler also drops the queued wave. Jump runs from 0.6, the end
    // of the loop, and not from the end of the frame, or the single long frame would hear less.
    ExpectAtEveryRate(arrange, {"idle done", "off", "top", "down", "jump done"});
}

TEST_F(SkeletonTest, AnAnimationQueuedLateFollowsTheCurrentLoopOrAtOnce) {
    Make();
    _skeleton->SetAnimation("idle", true);
    Step(1, 1.3f);
    // At 1.3 idle is in its third loop, which ends at 1.8, so at 1.7 it is still current. Lean
    // then runs from 1.8 to 3.8.
    _skeleton->AddAnimation("lean");
    Step(1, 0.4f);
    EXPECT_EQ(_skeleton->CurrentAnimation(), "idle");
    Step(2, 1.5f);
    // At 4.7 lean is long over, so there is nothing to wait for and one step is enough to hear
    // "off".
    _skeleton->AddAnimation("jump");
    Step();
    EXPECT_THAT(_heard, ElementsAre("idle done", "idle done", "idle done", "lean done", "off"));
}

TEST_F(SkeletonTest, AMissingAnimationOrALostRigLeavesNobodyWaiting) {
    Make();
    const Testing::ExpectedErrors expected("no animation 'raised'");
    // In the rig "raised" is a pose and not an animation. The entry still completes, under an
    // empty name even though it was to loop, so its promise resolves and the queue moves on to
    // jump.
    const Promise missing = _skeleton->SetAnimation("raised", true);
    _skeleton->AddAnimation("jump");
    // Added after the recording handler, so "off" is noted before the rig goes. Without a rig
    // nothing more of jump is heard.
    _skeleton->EventRaised.Add(_skeleton.Get(), [this] { _skeleton->SetRig(nullptr); });
    Step(1, 2);
    EXPECT_FALSE(missing.IsPending());
    EXPECT_THAT(_heard, ElementsAre(" done", "off"));
}

TEST_F(SkeletonTest, PosesAddUpMirrorAndCrossFade) {
    Make();
    _skeleton->SetAnimation("wave");
    Step();
    // Pose and animation add up to 60 + 30 = 90 degrees, which swings the hand from (0, -20) to
    // (20, 0) off the arm at x 10. The hand is upright, so the cup stays 5 above it: (30, 5),
    // mirrored for the left.
    ExpectBoneAt("cup_right", {30, 5});
    ExpectBoneAt("cup_left", {-30, 5});

    _skeleton->SetAnimation("lean");
    Step(1, 0.5f);
    // Halfway through lean's mix of 1 second the body has gone half of its 100.
    ExpectBoneAt("body", {50, 0});
    Step(1, 0.5f);
    // With the mix over, wave has no more influence: the arm hangs down again, giving 100 + 10
    // across and -20 + 5 up.
    ExpectBoneAt("cup_right", {110, -15});
}

TEST_F(SkeletonTest, TheHalvesShareTheSlotsAndSortApart) {
    class Counter : public Renderer {
    public:
        // Adds no quads itself, only notes how many are already in the list when its turn comes.
        // That number is what has been sorted behind it.
        void Paint(Painter& painter) override { quadsBehind = static_cast<int>(painter.List().Vertices().size() / 4); }
        int quadsBehind = 0;
    };
    Spawn<Camera>();
    const auto counter = Spawn<Counter>();
    counter->SetSortingOrder(5);
    const auto thief =
        Build("{scale: 0.4, SkeletonRenderer: {rig: thief, animation: idle}}")->GetComponent<SkeletonRenderer>();
    auto& drawing = Runtime::Get<RenderSystem>();
    drawing.Paint();
    const int whole = drawing.QuadCount();
    EXPECT_EQ(counter->quadsBehind, whole);

    thief->SetSortingOrders(6, 4);
    drawing.Paint();
    EXPECT_EQ(drawing.QuadCount(), whole);
    // The counter's order of 5 lies between 6 and 4, so one half is now painted after it while the
    // total stays the same.
    EXPECT_EQ(counter->quadsBehind, whole - 6) << "two arms of three parts";
}

TEST_F(SkeletonTest, ACopyOnACanvasPlaysItsStartingAnimationInItsSkin) {
    Spawn<Camera>();
    const auto canvas = Build(R"({Canvas: {}, children: [{active: false,
                                  SkeletonGraphic: {rig: loiterer, animation: idle, skin: loiterer3}}]})");
    // The child is inactive when copied, so the animation and skin have to reach the copy as
    // settings and take effect once it is activated.
    const auto copy = Instantiate(canvas->Child(0), canvas);
    copy->SetActive(true);
    Step();
    const auto skeleton = copy->GetComponent<Skeleton>();
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");

    auto& drawing = Runtime::Get<RenderSystem>();
    drawing.Paint();
    const int withoutCap = drawing.QuadCount();
    skeleton->SetSkin("loiterer1");
    drawing.Paint();
    EXPECT_EQ(drawing.QuadCount(), withoutCap + 1) << "the cap's bobble";
}

TEST_F(SkeletonTest, MistakesInARigAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{bones: {a: {parent: b}, b: {}}}", "no earlier bone 'b'"},
        {"{animations: {a: {nose.x: 1}}}", "no bone 'nose'"},
        {"{animations: {a: {with: b}, b: {with: a}}}", "made of itself"},
        {"{base: patron, sheet: thief}", "lacks the sprite 'eyes_"},
        {"{base: thief}", "abstract"},
    };
    Assets::SetVerifying(true);
    // The first rig does define b, but after a, which names it as parent. The quote after eyes_ is
    // left open because only the start of the sprite's name is compared.
    for (const auto& [rig, complaint] : cases) {
        EXPECT_THAT([text = rig] { Rig::FromContent(Bake::ParseYaml(text)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
    Assets::SetVerifying(false);
}

}  // namespace
}  // namespace Engine
