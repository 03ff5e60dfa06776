/*
 * Plays levels to their end and checks what the ending pays, records and saves. A test opens a
 * level with a script, serves or upsets patrons, then reads the results signal, the player's
 * controllers and the log. Mishaps, quits and pauses are published as signals, often after an
 * ending has begun, to show that a day ends once. Listeners are created before the act they watch,
 * since they hear just what follows.
 */
#include "guidance/TutorialSignals.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "level/LevelTest.h"
#include "level/LevelTriggers.h"
#include "persistence/DataManager.h"
#include "stations/StationSignals.h"

namespace Fizzwick2 {
namespace {

using namespace Constants;
using EndingTest = LevelTest;

/// Knows whether the file was last written with everything that the save holds now.
class SaveWatch : public Object {
public:
    // Until a first save is heard, _written holds zeros, so a watch has to exist before the ending
    // it is to judge.
    SaveWatch() {
        DataManager::Instance()->DataSaved.Add(this, [this] { _written = Contents(); });
    }
    /// A save in play is told of once the disk is done, a frame or so later.
    bool IsUpToDate(Drive::Driver& driver) const {
        return driver.WaitUntil([this] { return _written == Contents(); }, 1);
    }

private:
    // A save that lacks some other value would go unnoticed, as these four are what is compared.
    static std::tuple<int, int, int, int> Contents() {
        const auto& venues = VenueDataController::Get();
        return {PlayerDataController::Get().Coins(), venues.GetLevelStars(0, 0), venues.GetHighestLevelPlayed(0),
                StatsDataController::Get().VenueStatsForVenueIndex(0).AppetizersUsed()};
    }

    std::tuple<int, int, int, int> _written;
};

TEST_F(EndingTest, AWinIsSavedWithItsRewardWhichAReplayDoesNotGiveAgain) {
    // Runs again before the replay, so lizz counts as a worker used on both days.
    _prepare = [this] {
        _workers.ClearActiveWorkerAbilities();
        _workers.AddWorker("lizz");
    };
    // Bart pays 6 and a tip of 18 percent, 1.08 cut to 1. The total of 7 meets the first two
    // targets and misses 99: two stars.
    Open(
        "goalTargets: [6, 7, 99], limitValue: 1, levelReward: {reward: {coins: 100, gems: 2, xp: 4}, "
        "chestReward: [Wooden], patronsAwarded: [hobb]}, " +
        Barts(1));
    const int coins = _player.Coins();
    const int gems = _player.Premium();
    const SaveWatch save;
    ServeFully(NextPatron());
    // A copy, because Replay discards the signals heard so far and a reference would dangle.
    const ResultsStartSignal won = AwaitResults();
    EXPECT_EQ(won.resultStats->TotalEarnedXP(), 3 + 4);
    ASSERT_EQ(won.snapshotSequenceDict.size(), 1u);
    EXPECT_EQ(won.snapshotSequenceDict.begin()->second.currentSnapshot.experience, 3) << "only what patrons gave";
    EXPECT_EQ(_player.Coins(), coins + 7 + 100);
    EXPECT_EQ(_player.Premium(), gems + 2);
    EXPECT_EQ(_venues.GetLevelStars(0, 0), 2);
    EXPECT_THAT(_player.PatronRewardQueue(), testing::ElementsAre("hobb"));
    EXPECT_TRUE(save.IsUpToDate(*_driver));

    Replay();
    // With patience halved the tip is lost: 6 coins meet the first target alone, and the best
    // result of two stars stands.
    NextPatron()->SetPatienceScale(0.5f);
    ServeFully(NextPatron());
    EXPECT_EQ(AwaitResults().goalProgress.starCount, 1);
    EXPECT_EQ(_player.Coins(), coins + 7 + 100 + 6);
    EXPECT_EQ(_player.Premium(), gems + 2);
    EXPECT_EQ(_player.ChestRewardQueue().size(), 1u);
    EXPECT_EQ(_venues.GetLevelStars(0, 0), 2);
    EXPECT_EQ(_stats.VenueStatsForVenueIndex(0).TotalPatronsServed(), 2);
    EXPECT_EQ(_stats.VenueStatsForVenueIndex(0).TotalWorkersUsed(), 2);
    EXPECT_TRUE(save.IsUpToDate(*_driver));

    const Heard<EnterMapSignal> leaving;
    Component::Publish(ReturnHomeUpgradeSignal{UpgradesToShow::Furnishings});
    EXPECT_TRUE(leaving.Last().mapLoadData.openLevelUpgrades);
}

TEST_F(EndingTest, ALossAndAQuitKeepOnlyTheAppetizersUsedAndAreRecordedOnce) {
    // One Bart cannot bring in 99, so serving him in full still loses the level.
    Open("goalTargets: [99], limitValue: 1, failConditions: [WastedItem], " + Barts(1));
    const int coins = _player.Coins();
    const GameStats& totals = _stats.VenueStatsForVenueIndex(0);
    const SaveWatch save;
    Serve(NextPatron(), APPETIZER);
    ServeFully(NextPatron());
    EXPECT_FALSE(AwaitResults().didComplete);
    // The day is already over, so neither signal may count the appetizer or log the failure again.
    Component::Publish(WillQuitGame{});
    Component::Publish(ItemWastedTrigger{});
    EXPECT_EQ(totals.AppetizersUsed(), 1);
    EXPECT_TRUE(save.IsUpToDate(*_driver));

    Replay();
    Serve(NextPatron(), APPETIZER);
    // The coins are collected before the quit, and the unchanged total below shows that they are
    // not kept.
    Tap(ServeFully(NextPatron()));
    Component::Publish(WillQuitGame{});
    EXPECT_TRUE(save.IsUpToDate(*_driver));
    Component::Publish(ItemWastedTrigger{});
    Wait(4);
    EXPECT_EQ(totals.AppetizersUsed(), 2);
    EXPECT_EQ(totals.TotalPatronsServed(), 0);
    EXPECT_EQ(_player.Coins(), coins);
    EXPECT_EQ(_venues.GetLevelStars(0, 0), 0);
    EXPECT_EQ(_venues.GetHighestLevelPlayed(0), 0);
    // One line for the loss and one for the quit; the log is cleared by Open, not by Replay.
    EXPECT_EQ(Logged("ANALYTICS LEVEL FAILED"), 2);
}

TEST_F(EndingTest, EachFailConditionLosesOnlyALevelThatNamesIt) {
    using enum LevelFailType;
    for (const LevelFailType named : {WastedItem, OverdoneItem, UnfulfilledPatron}) {
        Open(fmt::format("failConditions: [{}], {}", EnumName(named), Barts(1)));
        const Heard<HighlightLevelFailed> highlights;
        const Ref<Patron> patron = NextPatron();
        // All three mishaps happen in each round, but the one named must be the sole recorded
        // reason.
        Component::Publish(ItemWastedTrigger{});
        Component::Publish(FishBurntTrigger{});
        patron->SetPatienceScale(0);
        Wait(0.2f);
        EXPECT_FALSE(AwaitResults(0).didComplete);
        EXPECT_THAT(_results->Last().resultStats->FailedConditions(), testing::ElementsAre(named));
        EXPECT_EQ(highlights.Count(), 1);
        EXPECT_TRUE(Session()->ShopIsClosed());
    }
}

TEST_F(EndingTest, AMishapWhileTheLastCoinsAreCollectedIsTheOnlyEnding) {
    Open("limitValue: 1, failConditions: [WastedItem, OverdoneItem], " + Barts(1));
    const Heard<LevelCleanup> cleanups;
    const Ref<Payment> pile = ServeFully(NextPatron());
    // Takes effect while the payment still lies there; collecting it later would meet the default
    // target of 1, yet no star may follow.
    Component::Publish(ItemWastedTrigger{});
    Component::Publish(FishBurntTrigger{});
    pile->CollectPayment();
    Wait(5);
    EXPECT_EQ(_results->Count(), 1);
    EXPECT_EQ(cleanups.Count(), 1);
    EXPECT_EQ(_venues.GetLevelStars(0, 0), 0);
}

TEST_F(EndingTest, AnEndingDuringAPauseWaitsForTheResumeOrGivesWayToAQuit) {
    for (const bool quits : {false, true}) {
        Open("limitValue: 1, " + Barts(1));
        const Heard<LevelCleanup> cleanups;
        ServeFully(NextPatron())->CollectPayment();
        Pause();
        Wait(1);
        // The ending has been logged, but its cleanup is held back for as long as the pause lasts.
        EXPECT_EQ(Logged("Ending the Day"), 1);
        EXPECT_EQ(cleanups.Count(), 0);

        if (quits) Component::Publish(WillQuitGame{});
        Resume();
        EXPECT_EQ(cleanups.Count(), 1);
        EXPECT_EQ(_results->Count(), quits ? 0 : 1);
        EXPECT_EQ(_venues.GetLevelStars(0, 0), quits ? 0 : 1);
    }
}

TEST_F(EndingTest, TimeRunsOutButThoseSeatedAreStillServed) {
    _prepare = [this] { _workers.AddWorkerAbility(WorkerAbility::TimeMastery, 0); };
    Open("limit: Time, limitValue: 5, " + Barts(5));
    // The limit of 5 plus 10 from the worker's ability.
    EXPECT_EQ(LimitDisplay(), 15);
    Component::Publish(TutorialPauseLevelTimer{true});
    Wait(3);
    EXPECT_EQ(LimitDisplay(), 15);
    Component::Publish(TutorialPauseLevelTimer{false});
    // Half a second short of 15, as the 3 paused seconds do not count; the next wait crosses it.
    // Bart waits 38 seconds, so those seated are still there.
    Wait(14.5f);
    EXPECT_FALSE(Session()->ShopIsClosed());
    Wait(3);
    EXPECT_TRUE(Session()->ShopIsClosed());
    EXPECT_EQ(LimitDisplay(), 0);

    for (const Ref<Patron>& patron : WaitingPatrons()) Tap(ServeFully(patron));
    EXPECT_EQ(AwaitResults().stats->TotalPatronsEntered(), 4) << "the fifth never got a seat";
}

TEST_F(EndingTest, ATimedDayEndsEarlyWhenEveryoneWhoCanComeHasBeen) {
    // The second order comes at 61, after the clock's 60, so nobody is left to wait for once the
    // first is served.
    Open("limit: Time, limitValue: 60, orderSets: [{at: 0, orders: [red]}, {at: 61, orders: [red]}]");
    ServeFully(NextPatron());
    EXPECT_TRUE(AwaitResults(4).didComplete);
    EXPECT_FALSE(Session()->ShopIsClosed());
}

TEST_F(EndingTest, AChallengeKeepsItsNumberWhenLostAndIsMarkedWhenWon) {
    Open("limit: Time, limitValue: 60, " + Barts(1), "1:42");
    NextPatron()->SetPatienceScale(0);
    EXPECT_FALSE(AwaitResults().didComplete);
    EXPECT_EQ(Logged("ANALYTICS CHALLENGE FAILED: Venue: 0, Challenge: 1, Reason: Goal"), 1);
    EXPECT_FALSE(_venues.ChallengeIsCompleted(0, 1));

    Replay();
    ServeFully(NextPatron());
    AwaitResults();
    EXPECT_TRUE(_venues.ChallengeIsCompleted(0, 1));
}

TEST_F(EndingTest, AStoryThatIsDuePlaysOnTheWayFromAWinToTheMap) {
    Open("limit: Time, limitValue: 60, " + Barts(1), "1:12");
    // A dialogue listed here is no longer due, so the list is emptied before the replay.
    _player.PlayerTutorialData().DialoguePlayed().clear();
    Replay();
    ServeFully(NextPatron())->CollectPayment();
    AwaitResults();

    const Heard<DialogueStartSignal> story;
    const Heard<EnterMapSignal> leaving;
    Component::Publish(ReturnHomeUpgradeSignal{UpgradesToShow::ShopItems});
    WaitFor([&] { return story.Count() == 1; });
    // Taps through the story until the map is entered; the bound keeps a story that does not end
    // from hanging the test.
    for (int taps = 0; taps < 100 && leaving.Count() == 0; ++taps) {
        _driver->Tap({600, 400});
        Wait(0.5f);
    }
    EXPECT_EQ(_player.PlayerTutorialData().DialoguePlayed().size(), 1u);
    EXPECT_FALSE(leaving.Last().mapLoadData.openLevelUpgrades);
}

TEST_F(EndingTest, ClassicPlayRunsOutItsClockAndEarnsEmblems) {
    Open({}, "1:46");
    // Serving whoever waits keeps the earnings coming; the bound of 300 ends the loop if no
    // results arrive.
    while (_results->Count() == 0 && Session()->Level().timer < 300) {
        for (const Ref<Patron>& patron : WaitingPatrons()) ServeFully(patron)->CollectPayment();
        Wait(0.5f);
    }
    const ResultsStartSignal& results = AwaitResults(0);
    EXPECT_TRUE(results.didComplete);
    EXPECT_GE(results.stats->Duration(), 180);
    EXPECT_THAT(results.resultStats->EmblemStatus(), testing::Each(true));
    EXPECT_EQ(_venues.ClassicHighScore(0), results.stats->TotalEarnings());
    EXPECT_EQ(_stats.VenueStatsForVenueIndex(0).ClassicEmblems(), 3);
}

TEST_F(EndingTest, EndlessPlayCountsUpAndItsFirstMishapCompletesIt) {
    Open({}, "1:47");
    const int coins = _player.Coins();
    Tap(ServeFully(NextPatron()));
    // The clock counts up here, and the 9 reached is the duration recorded below.
    WaitFor([] { return LimitDisplay() == 9; });
    Component::Publish(ItemWastedTrigger{});
    // Comes after the day is over, so it must not count as a second game.
    Component::Publish(FishBurntTrigger{});

    const ResultsStartSignal& results = AwaitResults(0);
    EXPECT_TRUE(results.didComplete);
    EXPECT_THAT(results.resultStats->EmblemStatus(), testing::Each(false));
    EXPECT_GT(results.stats->TotalEarnings(), 0);
    EXPECT_EQ(_player.Coins(), coins + results.stats->TotalEarnings());
    EXPECT_EQ(_venues.EndlessHighScore(0), results.stats->TotalEarnings());
    EXPECT_EQ(_stats.VenueStatsForVenueIndex(0).EndlessModePlayed(), 1);
    EXPECT_EQ(_stats.VenueStatsForVenueIndex(0).EndlessModeDuration(), 9);
}

}  // namespace
}  // namespace Fizzwick2
