/*
 * Plays the worker collection and the screen where workers are picked for a level, and checks the
 * picks, the mana and the signals that follow. Most picking tests open that screen directly with a
 * given selection, while the last one gets there from the level details on the map. Picks are kept
 * per venue: backing out stores them, and a play refused for lack of mana does not.
 */
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "play/collection/CollectionFixture.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/collection/workers/WorkerSummonFrame.h"
#include "screens/collection/workers/WorkerSummonUISceneData.h"
#include "screens/collection/workers/WorkerUIRoot.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/map/MapSignals.h"
#include "screens/market/MarketSignals.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;

class Workers : public Testing::CollectionFixture {
protected:
    void Summon(std::vector<std::string> selected) {
        // Venue 0 and level index 17 are the fixture's own place, before level 18 of the first
        // venue, as both count from zero.
        SceneBehaviour::LoadScenePromise(SceneType::WorkerSummonUI,
                                         WorkerSummonUISceneData(0, 17, std::move(selected)));
        Play("until Summon/Play; wait 0.5");
    }

    static std::vector<std::string> Plaques() {
        std::vector<std::string> names;
        for (const auto& slot : SceneRoot::Of("WorkerSummonUI")->GetComponentsInChildren<WorkerSlotVisual>()) {
            // An empty slot gives an empty name, and one that cannot be used yet gives LOCKED.
            names.push_back(slot->GetComponentInChildren<Label>()->PlainText());
        }
        return names;
    }
};

TEST_F(Workers, TheCollectionMarksThemSeenAndExplainsTheLockedOnes) {
    const auto refreshes = Record<RefreshWorkerNotif>();
    Play(
        "tap MapButtonsUI/Workers; until \"Workers (3/6)\"; wait 0.5; tap tere; until \"Complete level 21 in "
        "Davezize.\"");
    Play("tap lizz; wait 0.5; tap Skill2; wait 0.3");
    EXPECT_THAT(TextOf("Skill2/Tooltip/Row/Title"),
                testing::AllOf(testing::HasSubstr("20%"), testing::EndsWith("23%")));
    Play("back; wait 0.5; back; wait 1");
    EXPECT_FALSE(IsLoaded("WorkerUI"));
    // Three workers are known and only lizz was opened, so two are still new. The tap on the
    // locked tere changes nothing here.
    EXPECT_EQ(WorkerDataController::Get().GetNewWorkersCount(), 2);
    EXPECT_EQ(refreshes->size(), 1);
}

TEST_F(Workers, TheCollectionGreysTheCardsOfThoseNotYetMetAndOnlyThose) {
    Play("tap MapButtonsUI/Workers; until Sort; wait 0.5");
    const auto cells = SceneRoot::Of("WorkerUI")->GetComponentsInChildren<WorkerInfoItem>();
    std::vector<std::string> greyed;
    for (const auto& cell : cells) {
        const bool isGreyed = IsGreyed(*cell->Owner(), "Card/Window/Portrait");
        EXPECT_EQ(IsGreyed(*cell->Owner(), "Card/Window/Container"), isGreyed) << cell->Name();
        if (isGreyed) greyed.push_back(cell->Name());
    }
    EXPECT_EQ(cells.size(), 6);
    EXPECT_THAT(greyed, ElementsAre("tere", "niny", "jric"));
}

// A missing text or picture is logged, which fails the test.
TEST_F(Workers, EveryoneHasAllThatTheirDetailsShow) {
    Play("tap MapButtonsUI/Workers; until Sort");
    for (const WorkerId id : EnumValues<WorkerId>()) {
        MessageBroker::Publish(ShowWorkerInfo{EnumName(id)});
        Play("wait 0.5; look");
        EXPECT_TRUE(Sees("WorkerDetails/Skill1"));
    }
}

TEST_F(Workers, PicksKeepToTheUsableSlotsAndBackStoresThem) {
    // The unknown key is dropped, and mura, third of the real ones, finds no room in the two
    // usable slots.
    Summon({"hoot", "nobody", "lizz", "mura"});
    EXPECT_THAT(Plaques(), ElementsAre("Hoot", "Lizzie", "LOCKED"));
    // Teresa is still locked, so her card does nothing. With both slots full, Mura takes the place
    // of the last pick.
    Play("tap Cards/Teresa; tap Cards/Mura");
    EXPECT_THAT(Plaques(), ElementsAre("Hoot", "Mura", "LOCKED"));
    EXPECT_EQ(TextOf("ManaCost"), "11");
    // Tapping a filled slot empties it, and the later pick moves up.
    Play("tap Slot0/Preview");
    EXPECT_THAT(Plaques(), ElementsAre("Mura", "", "LOCKED"));

    const auto closings = Record<CloseWorkerSummon>();
    const auto frame = SceneRoot::Of("WorkerSummonUI")->GetComponentInChildren<WorkerSummonFrame>();
    // Calling the frame directly makes sure that both presses reach it, however far the closing
    // has come.
    frame->DidPressBack();
    frame->DidPressBack();
    Play("wait 1");
    EXPECT_EQ(closings->size(), 1);
    EXPECT_FALSE(IsLoaded("WorkerSummonUI"));
    EXPECT_THAT(VenueDataController::Get().SelectedWorkers(0), ElementsAre("mura"));
}

TEST_F(Workers, PlayCountsOnceButARefusedOneCanBeTriedAgain) {
    const auto starts = Record<ForcePlayGame>();
    const auto shortfalls = Record<LoadNeedMoreManaSignal>();
    Summon({"lizz", "mura"});
    const auto frame = SceneRoot::Of("WorkerSummonUI")->GetComponentInChildren<WorkerSummonFrame>();
    // Leaves 8 mana, one short of the 9 that this play takes. The signal names the whole cost, not
    // the missing 1, and the single point earned below is enough.
    Player().SpendMana(Player().Mana() - 8);
    frame->DidPressPlay();
    ASSERT_EQ(shortfalls->size(), 1);
    EXPECT_EQ(shortfalls->front().manaRequired, 9);
    EXPECT_FALSE(VenueDataController::Get().HasSelectedWorkers(0));

    Player().EarnMana(1);
    frame->DidPressPlay();
    frame->DidPressPlay();
    EXPECT_EQ(starts->size(), 1);
    // Tells the frame that the start it asked for was refused, which makes the next press count
    // again.
    MessageBroker::Publish(CantAffordManaWorkers{10});
    frame->DidPressPlay();
    EXPECT_EQ(starts->size(), 2);
}

TEST_F(Workers, ThosePickedOverTheLevelDetailsArePaidForOnceAndComeAlong) {
    Player().SpendMana(Player().Mana() - 20);
    Play("tap NextLevel; until Details/Worker0; wait 1; tap Details/Worker0; until Summon/Play; wait 0.5");
    Play("tap Cards/Lizzie; tap Cards/Mura; tap Summon/Play");
    _driver->Execute("tap Summon/Play");  // By now it may be covered.
    Play("wait 1; loaded");
    EXPECT_TRUE(IsLoaded("DavezizePotions"));
    // Play was tapped twice but paid for once: 20 less 9 is 11.
    EXPECT_EQ(Player().Mana(), 11);
    EXPECT_THAT(WorkerDataController::Get().GetActiveWorkers(), ElementsAre("lizz", "mura"));
    EXPECT_EQ(WorkerDataController::Get().GetAbilityValue(WorkerAbility::DragonMastery), 20);
}

}  // namespace
}  // namespace Fizzwick2
