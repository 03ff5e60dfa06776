/*
 * Tests the developer tools by building small scenes from text, calling their methods by name and
 * checking the log or the scene. The earlier tests run on services alone and move time with Step
 * and RunFor. The later ones launch a level or the map and move time with Play. Press is the
 * shared way in: it finds the component that knows a method and gathers what it logs.
 */
#include "engine/animation/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "framework/input/InputSignals.h"
#include "gamedata/workers/WorkerDataController.h"
#include "platform/Vibrator.h"
#include "stations/dragdrop/Holdable.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using testing::HasSubstr;

/// Calls a method as a button would, and returns what that logged.
std::string Press(Ref<GameObject> tool, std::string_view method) {
    std::string logged;
    // Messages are joined without a separator, which is why some expected texts below run
    // together. The listener lasts as long as this call, so earlier messages stay out.
    const Log::Listener listener([&](Log::Level, std::string_view message) { logged += message; });
    const auto answers = [&](const Ref<Component>& component) { return component->CallMethod(method); };
    // Stops at the first component that knows the method, so a bench can carry several tools; if
    // none knows it, the test fails with the method's name.
    EXPECT_TRUE(std::ranges::any_of(tool->GetComponents<Component>(), answers)) << method;
    return logged;
}

// Stands in for the device's vibrator and counts the calls, whatever their length.
struct Motor : Platform::IVibrator {
    void Vibrate(std::chrono::milliseconds) override { ++buzzes; }

    int buzzes = 0;
};

using DeveloperToolsTest = Testing::ServicesTest;
using DeveloperToolsInGameTest = Testing::GameTest;

TEST_F(DeveloperToolsTest, TheSampleBuzzesOncePerLongHold) {
    // Provided before the sample is built, so that its buzzes reach this counter.
    const Motor& motor = Runtime::Provide<Platform::IVibrator>(std::make_shared<Motor>());
    const auto sample = Build(R"(
name: Sample
Holdable: {isHoldable: true}
HoldableSample: {sprite: $Lamp, holdDuration: 1, pressedColor: "#ff0000", doneColor: "#00ff00"}
children: [{name: Lamp, SpriteRenderer: {}}])");
    const auto lamp = sample->GetComponentInChildren<SpriteRenderer>();
    Step();
    // The second round shows that the end of a touch makes the sample ready to buzz again.
    for (int hold = 1, flags = 0; hold <= 2; ++hold) {
        sample->GetComponent<Holdable>()->OnTouchBegan(0, {}, flags);
        // Just short of the hold duration of 1, so the sample must still show its pressed colour.
        RunFor(0.9f);
        EXPECT_EQ(lamp->GetColor(), Color::Hex(0xff0000));
        // The hold has now lasted 2.9 seconds, nearly three durations, and must still have buzzed
        // once.
        RunFor(2);
        EXPECT_EQ(lamp->GetColor(), Color::Hex(0x00ff00));
        EXPECT_EQ(motor.buzzes, hold);
        MessageBroker::Publish(WorldTouchEndedSignal{{0, 0, 0}});
        // No step lies between the signal and this check, so the colour must be reset as the
        // signal is published.
        EXPECT_EQ(lamp->GetColor(), Color::White());
    }
}

TEST_F(DeveloperToolsTest, AFingerDragsWhatLiesUnderItOnTheChosenLayers) {
    const auto camera = Build("Camera: {orthographicSize: 3.75}")->GetComponent<Camera>();
    const auto crate = Build("{name: Crate, layer: Overlay, BoxCollider: {size: [1, 1]}}");
    // Lies in the same place as the crate, so the layer alone decides which of them is dragged.
    const auto floor = Build("{name: Floor, BoxCollider: {size: [1, 1]}}");
    Build("{name: Bench, TestTouch: {layers: [Overlay]}}");
    Step();
    const auto touch = [&](TouchPhase phase, Vec2 world) {
        // Finger 4 rather than 0, so the index in the log must come from the touch itself.
        Input::QueueTouch(4, phase, camera->WorldToScreen(world));
        std::string logged;
        const Log::Listener listener([&](Log::Level, std::string_view message) { logged += message; });
        Step();
        return logged;
    };
    EXPECT_THAT(touch(TouchPhase::Began, {0.25f, 0}), HasSubstr("1 touch(es) detectedTouch index 4 detected at"));
    touch(TouchPhase::Moved, {2.25f, 1});
    touch(TouchPhase::Ended, {3.25f, 1});
    // The finger goes from 0.25 to 3.25, so the crate moves by 3 and keeps its offset from the
    // finger instead of centring on it.
    EXPECT_NEAR(crate->Position().x, 3, 1e-4f);
    EXPECT_NEAR(crate->Position().y, 1, 1e-4f);
    EXPECT_EQ(floor->Position(), Vec2(0, 0));
}

TEST_F(DeveloperToolsTest, DatesAreReadInEveryFormOrTakenForNow) {
    const auto read = [](std::string_view text) {
        // The doubled braces are how the formatter writes single ones; the inner pair takes the
        // text.
        return Press(Build(fmt::format("{{name: Dates, Tester: {{parseMe: '{}'}}}}", text)), "TryParseMe");
    };
    EXPECT_THAT(read("2019-09-13T09:40:06Z"), HasSubstr(" 09/13/2019 09:40:06"));
    // The day comes first in this form, since 13 cannot be a month, yet it must give the same
    // moment as the line above.
    EXPECT_THAT(read("13/09/2019 09:40:06"), HasSubstr(" 09/13/2019 09:40:06"));
    // Text that is no date is reported and replaced by the test's present time, noon on
    // 01/15/2031.
    EXPECT_EQ(read("soon"), "Cannot Parse Date TimeParseMe: soon 01/15/2031 12:00:00");

    const auto dates = Build("{name: Dates, Tester: {}, VenueDataTester: {}}");
    EXPECT_EQ(Press(dates, "TryParse"), "TRY 1: 09/13/2019 09:40:06\nTRY 2: 09/13/2019 10:07:26");
    EXPECT_THAT(Press(dates, "TestTime"), HasSubstr("NEXT: 01/13/2031 00:00:00"));
}

TEST_F(DeveloperToolsTest, CountersKeepToSixteenBitsAndMapsWithNumberKeysBecomeLists) {
    const auto tester = Build("{name: Counter, Tester: {value: 70000, uValue: 2}, SaveTester: {}}");
    // 70000 + 2 is 70002, too much for sixteen bits, so the counter stops at 65535.
    EXPECT_EQ(Press(tester, "increment"), "AAAA: 70002AAAA 65535");
    // Here the value wraps instead: 70000 - 65536 is 4464. From 70002 it would be 4466, so the
    // increment has left the value itself unchanged.
    EXPECT_EQ(Press(tester, "SetUshortValue"), "AAAA 4464");
    // JSON object keys must be strings, so a map with number keys is written as a list of key and
    // value pairs.
    EXPECT_THAT(Press(tester, "TestString"), HasSubstr(R"(:

[{"key":0,"value":3},{"key":1,"value":4}]

)"));
}

TEST_F(DeveloperToolsTest, AFigurePlaysAndALabelTakesItsTerm) {
    const auto bench = Build(R"(
name: Bench
SkeletonGraphic: {rig: lyra}
SpineAnimationTester: {animation: idle}
TestLoc: {label: $Caption, term: action.home}
children: [{name: Caption, Label: {}}])");
    Step();
    // The animation starts without a press, while the label below waits for SetText.
    EXPECT_EQ(bench->GetComponent<SkeletonGraphic>()->CurrentAnimation(), "idle");
    Press(bench, "SetText");
    EXPECT_EQ(bench->GetComponentInChildren<Label>()->Text(), "Home");
}

TEST_F(DeveloperToolsInGameTest, CopiesComeInTurnAndTheOldestGoesFirst) {
    LaunchAt("map:1:12");
    const auto bench = Testing::BuildObject(
        "{name: Bench, UnloadTester: {keys: [fx/rays, fx/bubbles]}, GameObjectTester: {template: fx/rays}}");
    // The first Dequeue finds nothing to remove and must do no harm to the three copies that
    // follow.
    for (const char* method : {"Dequeue", "Enqueue", "Enqueue", "Enqueue"}) Press(bench, method);
    Play("wait 0.5");
    ASSERT_EQ(bench->ChildCount(), 3);
    // Two keys take turns over three copies, so the first and third share a name and the second
    // differs.
    EXPECT_NE(bench->Child(0)->Name(), bench->Child(1)->Name());
    EXPECT_EQ(bench->Child(0)->Name(), bench->Child(2)->Name());

    // This reference turns false once its object is destroyed, which shows that the oldest copy
    // was the one to go.
    const auto oldest = bench->Child(0);
    Press(bench, "Dequeue");
    Press(bench, "InstantiateGameObject");
    Play("wait 0.1");
    EXPECT_FALSE(oldest);
    // Three copies, less the one dequeued, plus the one made from the template.
    EXPECT_EQ(bench->ChildCount(), 3);
}

TEST_F(DeveloperToolsInGameTest, LoadingTakesBackWhatAWorkerEarnedSinceTheSave) {
    LaunchAt("map:1:30");
    // Both tools sit on one object, so Press can reach the saving and the earning alike.
    const auto cheats =
        Testing::BuildObject("{name: Cheats, CheatWindow: {}, WorkerTester: {workerId: lizz, experience: 5}}");
    const auto progress = [] { return WorkerDataController::Get().WorkerLevelInfo(WorkerId::lizz); };

    const LevelExpInfo before = progress();
    EXPECT_THAT(Press(cheats, "EarnExp"), HasSubstr("Added Worker lizz 5 Experience"));
    const LevelExpInfo saved = progress();
    // Makes sure that the experience shows in the level info at all; otherwise the comparison at
    // the end would prove nothing.
    EXPECT_NE(saved, before);
    Press(cheats, "SaveData");
    Press(cheats, "EarnExp");
    // Progress must have moved past the save before loading can be seen to take it back.
    EXPECT_NE(progress(), saved);
    Press(cheats, "LoadData");
    EXPECT_EQ(progress(), saved);
}

TEST_F(DeveloperToolsInGameTest, TheFrameRateCoversNothingInALevelOrOnTheMap) {
    for (const std::string level : {"1:40", "map:1:12"}) {
        // The shapes range from nearly square, 1024 by 768 at 1.33, to very wide, 1750 by 750 at
        // 2.33, as overlaps may show in just one of them.
        for (const Platform::WindowSize size : {Platform::WindowSize{1334, 750}, {1024, 768}, {1750, 750}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", level, size.width, size.height));
            Drive::Options options{.size = size};
            options.launch.showFps = true;
            LaunchAt(level, options);
            Play("wait 25");  // The patrons are at the bar.
            const std::vector<Drive::Sighting> seen = Drive::LookAround();
            const auto isRate = [](const Drive::Sighting& sighting) { return sighting.text.ends_with(" fps"); };
            const auto rate = std::ranges::find_if(seen, isRate);
            // Asserted rather than expected, because the loop below reads through the iterator.
            ASSERT_NE(rate, seen.end());
            for (const Drive::Sighting& other : seen) {
                // The rate is itself among the sightings and would overlap itself, so rate texts
                // are passed over.
                if (!isRate(other)) EXPECT_TRUE(rate->rect.Intersection(other.rect).IsEmpty()) << other.object->Path();
            }
        }
    }
}

}  // namespace
}  // namespace Fizzwick2
