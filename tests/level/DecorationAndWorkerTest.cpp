/*
 * Checks how venue decorations and worker figures follow the signals and results of a level.
 * Objects are built straight from YAML prefabs, then driven by published signals or direct calls,
 * with waits for loading and timers; outcomes are read from active flags, sprites and animation
 * names.
 */
#include "bake/Yaml.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "gamedata/GameDataTest.h"
#include "level/LevelSignals.h"
#include "level/LevelTriggers.h"
#include "level/workers/Worker.h"
#include "level/workers/WorkerSpirit.h"
#include "support/ExpectedErrors.h"

namespace Fizzwick2 {
namespace {

Ref<GameObject> Build(std::string_view yaml) {
    return Instantiate(Prefab::FromContent(Bake::ParseYaml(yaml)));
}

using DecorationTest = GameDataTest;
using WorkerFigureTest = GameDataTest;

TEST_F(DecorationTest, PropsAddUpAndACounterThatFailsToLoadKeepsItsSprites) {
    // Candle and Lamp start in the opposite state to the one expected at lighting level 1, so the
    // handler has to switch both.
    const auto room = Build(R"(
        name: Room
        SpriteRenderer: {sprite: icons/coin}
        DecorationHandler:
          lightingGroup: {decorations: [[], [$Candle], [$Lamp]]}
          countertopAssets: {counterTop: $self}
          countertopGroup:
            - {}
            - {bundleName: no/such_bundle, assetName: icons, counterTopSpriteKey: star}
            - {bundleName: ui/common, assetName: icons, counterTopSpriteKey: gem}
            - {}
        children: [{name: Candle, active: false}, {name: Lamp}])");
    const auto counter = room->GetComponent<SpriteRenderer>();
    _venues.SetFurnishingLevel(_venues.GetSaveFurnishingID(0, "lighting"), 1);
    {
        // Covers the first load; an error from the second load, outside this scope, is not
        // expected.
        Testing::ExpectedErrors missingBundle;
        MessageBroker::Publish(LoadModuleSignal{0});
        _driver->Wait(0.5f);
    }
    EXPECT_TRUE(room->Find("Candle")->IsActiveSelf());
    EXPECT_FALSE(room->Find("Lamp")->IsActiveSelf());
    EXPECT_EQ(counter->GetSprite(), Assets::Load<Sprite>("icons/coin"));

    // Level 2 picks the entry at index 2, whose bundle exists, so the coin gives way to the gem.
    _venues.SetFurnishingLevel(_venues.GetSaveFurnishingID(0, "countertop"), 2);
    MessageBroker::Publish(LoadModuleSignal{0});
    _driver->Wait(0.5f);
    EXPECT_EQ(counter->GetSprite(), Assets::Load<Sprite>("icons/gem"));
    EXPECT_FLOAT_EQ(counter->Size().x, 16 * PixelsPerUnit);
}

TEST_F(WorkerFigureTest, ASpiritStaysAwakeUntilItsLastActivationEnds) {
    const auto spirit = Build("{name: Spirit, SkeletonRenderer: {}, WorkerSpirit: {spiritSkeleton: $self}}")
                            ->GetComponent<WorkerSpirit>();
    spirit->Initialize(*_workers.WorkerDataForWorkerId(WorkerId::tere));
    // The spirit belongs to tere, so a trigger for lizz leaves it gray.
    MessageBroker::Publish(ActivateSpiritTrigger{WorkerId::lizz});
    EXPECT_EQ(spirit->SpiritSkeleton()->CurrentAnimation(), "gray");

    // Two activations overlap, ending after 0.5 and 1.5 seconds. At 1 second one is left and the
    // spirit idles; at 2 seconds none is.
    for (const float seconds : {0.5f, 1.5f}) {
        MessageBroker::Publish(ActivateSpiritTrigger{WorkerId::tere});
        MessageBroker::Publish(DeactivateSpiritTrigger{WorkerId::tere, seconds});
    }
    _driver->Wait(1);
    EXPECT_EQ(spirit->SpiritSkeleton()->CurrentAnimation(), "idle");
    _driver->Wait(1);
    EXPECT_EQ(spirit->SpiritSkeleton()->CurrentAnimation(), "gray");
}

TEST_F(WorkerFigureTest, EveryFigureSettlesInTheMoodOfTheResult) {
    const auto figure = Build("{name: Figure, SkeletonRenderer: {}, Worker: {graphic: $self}}")->GetComponent<Worker>();
    for (const WorkerData* worker : _workers.AvailableWorkersForVenue(0)) {
        // One figure wears the rigs in turn, so each rig must have the three idle animations.
        figure->Graphic()->SetRig(worker->figureSkeleton.Get<Rig>());
        for (const auto& [stars, idle] :
             {std::pair{0, "end_idle_disappointed"}, {2, "end_idle_ok"}, {3, "end_idle_celebrate"}}) {
            figure->EndEntranceAnimation(stars);
            // Runs past the entrance into the idle that follows.
            figure->Graphic()->Advance(2);
            EXPECT_EQ(figure->Graphic()->CurrentAnimation(), idle) << worker->workerKey;
        }
    }
}

}  // namespace
}  // namespace Fizzwick2
