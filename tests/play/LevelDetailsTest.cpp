/*
 * Opens the level details window inside a running game and checks what it shows, charges and
 * starts. The fixture loads the window's scene, publishes the signal that fills it and returns its
 * frame; the tests then press buttons through play scripts and compare the result with the venue,
 * player and worker data. Levels are indices from zero here, so index 38 is titled Level 39.
 */
#include "framework/scenes/SceneRoot.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "level/LevelSignals.h"
#include "play/collection/CollectionFixture.h"
#include "screens/level/Catalogue.h"
#include "screens/level/details/LevelDetailsFrame.h"

namespace Fizzwick2 {
namespace {

class LevelDetails : public Testing::CollectionFixture {
protected:
    Ref<LevelDetailsFrame> Open(int level, LevelDetailsSource source = LevelDetailsSource::LevelList) {
        // The scene has to be loaded before the signal is published, and the window needs a moment
        // to come in before its frame is looked up, hence the two waits.
        SceneBehaviour::LoadScenePromise(SceneType::LevelDetailsUI);
        Play("wait 0.3");
        MessageBroker::Publish(LoadLevelDetails{0, level, source});
        Play("wait 0.5");
        return SceneRoot::Of("LevelDetailsUI")->GetComponentInChildren<LevelDetailsFrame>();
    }
    static VenueDataController& Venues() { return VenueDataController::Get(); }
};

TEST_F(LevelDetails, OnlyAFinishedLevelCostsManaAndTwoPressesPayOnce) {
    Venues().SetLevelStars(0, 3, 2);
    Open(3);
    EXPECT_FALSE(Sees("Details/ManaCost"));
    Play("back; gone Details/Play 1; wait 0.5");

    // The third star brings the price: with two, the same level showed none.
    Venues().SetLevelStars(0, 3, 3);
    const int mana = Player().Mana(), price = Venues().GetManaCostForLevel(0, 3);
    const auto starts = Record<EnterGameSignal>();
    const auto frame = Open(3);
    EXPECT_EQ(TextOf("Details/ManaCost"), std::to_string(price));
    // Pressed directly and twice in a row, so that no frame passes in between and the button
    // cannot have gone away before the second press.
    frame->DidPressPlay();
    frame->DidPressPlay();
    EXPECT_EQ(starts->size(), 1);
    EXPECT_EQ(Player().Mana(), mana - price);
}

TEST_F(LevelDetails, AWorkerWhoIsNotToBeHadIsLeftBehind) {
    // One entry that cannot be hired must drop out without taking the other with it.
    Venues().SetSelectedWorkers(0, {"nobody", "lizz"});
    Open(17);
    Play("tap Details/Play; wait 1; loaded");
    EXPECT_THAT(WorkerDataController::Get().GetActiveWorkers(), testing::ElementsAre("lizz"));
}

TEST_F(LevelDetails, WithoutEnoughManaNothingIsSpent) {
    Venues().SetSelectedWorkers(0, {"lizz"});
    // Leaves exactly 1 mana, so the same 1 at the end proves that the refused start took nothing.
    Player().SpendMana(Player().Mana() - 1);
    Open(17);
    Play("tap Details/Play; until NeedMana 2");
    EXPECT_EQ(Player().Mana(), 1);
}

// A missing text or picture is logged, which fails the test. The window takes the frame of the kind of level.
TEST_F(LevelDetails, EveryKindOfLevelShowsItsRules) {
    const VenueData& venue = *Venues().VenueDataForIndex(0);
    // Since indices start at zero, the number of normal levels is also the index of the first
    // challenge.
    const std::pair<int, const char*> kinds[] = {{38, "Level 39"},
                                                 {venue.NormalLevelCount(), "Challenge 1"},
                                                 {venue.ClassicIndex(), "Classic Mode"},
                                                 {venue.EndlessIndex(), "Endless Mode"}};
    for (const auto& [level, title] : kinds) {
        Open(level);
        EXPECT_EQ(TextOf("Details/Banner/Title"), title);
        EXPECT_EQ(Drive::Aim("LevelDetailsUI/Frame").object->GetComponent<Image>()->GetSprite(),
                  LookOf(venue.GetLevelTypeForIndex(level)).detailsFrameSprite);
        EXPECT_EQ(Sees("\"----\""), level >= venue.ClassicIndex());
        Play("tap Column0/Item; until Item/Tooltip/Row 1; back; gone Details/Play 1; wait 0.5");
    }
}

TEST_F(LevelDetails, TouchesAloneLeadFromTheMapThroughALevelToItsReplay) {
    LaunchAt("map:1:18", {.framesPerSecond = 20});
    Play(R"(wait 3; tap NextLevel; wait 1; tap Worker0; wait 1.5; tap Cards/Lizzie; tap Cards/Mura; tap Summon/Back
            wait 1.5; tap Details/Play; until Goals 10; until Hud/Pause 20; autoplay 2 10
            tap Hud/Pause; wait 1; tap PauseMenu/Recipes; until RecipeBook; wait 1; back; wait 1; tap PauseMenu/Resume)");
    EXPECT_THAT(WorkerDataController::Get().GetActiveWorkers(), testing::ElementsAre("lizz", "mura"));
    EXPECT_TRUE(Play("autoplay 2")["won"]);
    Play("until Results/Replay 30; wait 1; tap Results/Replay; wait 1.5; tap Details/Play; wait 1; until Goals 10");
}

TEST_F(LevelDetails, GoingHomeQuitsAPausedLevelButNotAFinishedOne) {
    for (const LevelDetailsSource source : {LevelDetailsSource::Results, LevelDetailsSource::PauseReplay}) {
        LaunchAt("1:4");
        const auto quits = Record<WillQuitGame>();
        // Index 3 is the very level that was launched as 1:4.
        Open(3, source);
        EXPECT_EQ(Sees("Details/Close"), source == LevelDetailsSource::Results);
        Play("tap Details/Home; until MapButtonsUI/NextLevel 10");
        // A paused level is still running, so going home from it is announced as one quit. From
        // the results there is nothing left to quit.
        EXPECT_EQ(quits->size(), source == LevelDetailsSource::Results ? 0 : 1);
    }
}

}  // namespace
}  // namespace Fizzwick2
