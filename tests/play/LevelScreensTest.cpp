/*
 * Plays levels and checks the screens around them, from the goals at the start through the hud,
 * the pause menus and the recipe book to the results. A test opens a level, moves it on by
 * publishing triggers, serving patrons or running a play script, and then looks at what is visible
 * and which signals were heard. The screens are animated, so the waits before a look are part of
 * the check. Several tests count the logged line "Results continue", which has to appear exactly
 * once however the level ended.
 */
#include <fmt/ranges.h>

#include "commerce/analytics/AnalyticsData.h"
#include "engine/animation/SkeletonGraphic.h"
#include "guidance/TutorialHooks.h"
#include "level/LevelTest.h"
#include "level/LevelTriggers.h"
#include "online/CacheFile.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/level/hud/GoalProgressBar.h"
#include "screens/level/recipes/RecipeItems.h"
#include "stations/StationSignals.h"
#include "support/ServicesTest.h"
#include "ui/effects/CoinAmountVFX.h"
#include "ui/effects/CoinAnimationHandler.h"

namespace Fizzwick2 {
namespace {

class LevelScreens : public LevelTest {
protected:
    /// One patron, whose flask wins the first star of three.
    static std::string OneSale() { return "goalType: Patrons, goalTargets: [1, 5, 9], limitValue: 1, " + Barts(1); }

    /// Hires them for the next level.
    void Hire(std::vector<std::string> saveKeys) {
        // Only stored here, so Hire has to be called before Open. The keys are captured by value
        // because the argument is gone when this runs, and each must belong to a worker, since the
        // result of the lookup is dereferenced at once.
        _prepare = [this, saveKeys] {
            for (const auto& key : saveKeys) _workers.EquipWorker(*_workers.WorkerDataForSaveKey(key));
        };
    }

    // The extra two seconds let the row settle after it first appears, before a test lists or taps
    // its buttons.
    void AwaitButtons() { Play("until Results/Buttons 30; wait 2"); }

    // The order is that of the list below and not that on the screen, so a comparison tells which
    // buttons are there but nothing about their layout.
    static std::vector<std::string> Buttons() {
        std::vector<std::string> seen;
        for (const std::string name : {"Home", "Upgrades", "Replay", "DoubleCoins", "Next"}) {
            if (Sees("Results/Buttons/" + name)) seen.push_back(name);
        }
        return seen;
    }

    // Each look counts as 0 or 1, so marks 1 and 2 alight with mark 3 dark give 2.
    static int LitStars() { return Sees("Mark1/Lit") + Sees("Mark2/Lit") + Sees("Mark3/Lit"); }
    // Reports a wasted item directly, which breaks the "Waste nothing" rule of level 1:13 without
    // any brewing.
    static void Waste() {
        Component::Publish(ItemWastedTrigger{.orderValue = 1, .position = {-5, -3}, .discardCost = 3});
    }
};

using testing::ElementsAre;

TEST_F(LevelScreens, ATapCutsTheGoalsShort) {
    LaunchAt("1:13");
    // Counting starts here, so this has to stand before the script that may end the goals.
    const Heard<PreGameDoneSignal> done;
    Play("wait 1");
    EXPECT_TRUE(Sees("\"Serve 10 orders\""));
    EXPECT_TRUE(Sees("\"Waste nothing\""));
    EXPECT_EQ(done.Count(), 0);
    Play("tap 20,420; wait 0.6");
    EXPECT_FALSE(Sees("Goals"));
    EXPECT_TRUE(Sees("Pause"));
    // Waiting on shows that the goals end once: a second signal from anything still running would
    // make the count 2.
    Play("wait 4");
    EXPECT_EQ(done.Count(), 1);
}

TEST_F(LevelScreens, AStarLightsWhereItStandsAndNotBefore) {
    Open(Barts(1));
    Wait(1);
    // Just short of the first star. The number has to follow the value, but no mark may light yet.
    Component::Publish(GoalProgressUpdate{.value = 999, .starCount = 0, .progress = 0.999f});
    Wait(2);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(TextOf("GoalCount"), "999");

    Component::Publish(GoalProgressUpdate{.value = 2000, .starCount = 2, .progress = 0});
    Wait(2);
    EXPECT_EQ(LitStars(), 2);
    // With two stars and no progress beyond them, the fill must end at the second mark. Both are
    // compared in world space because the mark hangs under Travel and the fill does not.
    const Ref<GameObject> bar = Scenes::FindAll<GoalProgressBar>().at(0)->Owner();
    EXPECT_NEAR(bar->Find("Fill")->WorldRect().max.x, bar->Find("Travel/Mark2")->Position().x, 0.01f);
}

TEST_F(LevelScreens, ACombosEndIsAnnouncedOnlyIfItPaid) {
    Open(Barts(1), "1:40");
    Wait(1);
    // A combo ends with a reset that carries no length, so the announcement has to come from the
    // count published before it.
    const auto endCombo = [&](int length) {
        Component::Publish(ComboSignal{.comboCount = length});
        Component::Publish(ComboSignal{.reset = true});
        Wait(0.3f);
    };
    endCombo(2);
    EXPECT_FALSE(Sees("\"2x COMBO!\""));
    endCombo(3);
    EXPECT_TRUE(Sees("\"3x COMBO!\""));
    // The highest combo is announced on being reached, without a reset. Its length comes from the
    // rules of the level and is not fixed here.
    Component::Publish(ComboSignal{.comboCount = Session()->Level().rules.combo.max});
    Wait(0.3f);
    EXPECT_TRUE(Sees("\"MAX COMBO\""));
}

TEST_F(LevelScreens, CoinsFlyUntilTheLastBurstHasLanded) {
    Open(Barts(1));
    EXPECT_EQ(CoinAmountVFX::TipText(0.5f), "0<sup>.50</sup>");
    // Rounding has to come before the split into whole coins and hundredths: 2.999 becomes 3.00
    // and must not be shown with a whole part of 2.
    EXPECT_EQ(CoinAmountVFX::TipText(2.999f), "3<sup>.00</sup>");
    const auto coins = Scenes::FindAll<CoinAnimationHandler>().at(0);
    Component::Publish(OnPaymentTapped{{0, 0}, 13, 2, 12.9f, 0.5f});
    // A payment of nothing, right behind a real one. It must neither cut the first burst short nor
    // keep the handler animating: after 0.9 seconds coins still fly, after 2.4 they have landed.
    Component::Publish(OnPaymentTapped{{1, 0}, 0, 0, 0, 0});
    Wait(0.9f);
    EXPECT_TRUE(coins->Animating());
    EXPECT_TRUE(Sees("\"12\""));
    Wait(1.5f);
    EXPECT_FALSE(coins->Animating());
    EXPECT_FALSE(Sees("\"12\""));
}

TEST_F(LevelScreens, TheBackKeyWalksOutOfThePauseMenusOneByOne) {
    Open(Barts(1), "1:13");
    Play("wait 1; tap Pause; wait 0.5; tap OpenOptions; wait 0.5");
    EXPECT_FALSE(Sees("PauseMenu"));
    // Back leads from the options to the pause menu, where Quit can be tapped, and in the next
    // script from the question about quitting to the same menu, where Restart can.
    Play("back; wait 1; tap Quit; wait 0.5");
    Play("back; wait 0.5; tap Restart; wait 0.5; tap Confirm; until LevelDetailsUI/Details; wait 1");
    Play("back; wait 1");
    EXPECT_TRUE(Sees("PauseMenu"));
    // Time stands still as long as the player is anywhere within the pause menus; it runs again
    // once the last of them is left.
    EXPECT_EQ(Time::Scale(), 0);
    Play("back; wait 1");  // The key counts twice a second at most.
    EXPECT_FALSE(Sees("PauseMenu"));
    EXPECT_EQ(Time::Scale(), 1);

    // Created after the restart was called off, so the one quit counted is the one confirmed
    // below.
    const Heard<WillQuitGame> quits;
    Play("back; wait 0.5; tap Quit; wait 0.5; tap Confirm; until NextLevel 20");
    EXPECT_EQ(quits.Count(), 1);
}

TEST_F(LevelScreens, TheRecipeBookListsWhatIsUnlockedAndLeadsBackOrOn) {
    Open(Barts(1), "1:10");
    Play("wait 1; tap Pause; wait 0.5; tap Recipes; until RecipeBook; wait 2");
    EXPECT_TRUE(Sees("\"Toe Warmer\""));
    // These two counts belong to what is unlocked at level 10 of the first venue, and change with
    // the game data.
    EXPECT_EQ(Scenes::FindAll<RecipeIngredientItem>().size(), 5);
    EXPECT_EQ(Scenes::FindAll<RecipeRecipeItem>().size(), 8);
    // Two presses in quick succession may close just the book. If the second counted, the pause
    // menu would go as well and time would run.
    Play("back; back; wait 1");
    EXPECT_TRUE(Sees("PauseMenu"));
    EXPECT_EQ(Time::Scale(), 0);
    // The book's own close button leads straight back into the level, whereas the back key leads
    // to the pause menu.
    Play("tap Recipes; until RecipeBook; wait 0.5; tap RecipeBook/Close; wait 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Sees("Pause"));
}

TEST_F(LevelScreens, TheRecipeBookIsThatOfTheVenueBeingPlayed) {
    Open(Barts(1, "scroll+guts"), "2:1");
    Play("wait 1; tap Pause; wait 0.5; tap Recipes; until RecipeBook; wait 2");
    EXPECT_TRUE(Sees("\"Scroll of Guts\""));
    // Toe Warmer is in the first venue's book, as the test above shows, so finding it here would
    // mean the wrong venue's recipes.
    EXPECT_FALSE(Sees("\"Toe Warmer\""));
}

TEST_F(LevelScreens, AWinContinuesOnceAndReplaysThroughOneDetailsWindow) {
    Open(OneSale(), "2:2");
    ServeFully(NextPatron());
    AwaitButtons();
    // Pressing back on the finished results must not make them continue a second time.
    Play("back; wait 3");
    EXPECT_EQ(Logged("Results continue"), 1);
    EXPECT_THAT(Buttons(), ElementsAre("Replay", "DoubleCoins", "Next"));
    EXPECT_TRUE(Sees("Target2"));

    const Heard<LoadLevelDetails> loads;
    // Three requests for a replay, one before the tap, the tap itself and one after it, may open
    // one details window between them.
    Component::Publish(RepeatLevelSignal{});
    Play("tap Replay; wait 1");
    Component::Publish(RepeatLevelSignal{});
    Wait(1);
    EXPECT_EQ(loads.Count(), 1);
    Play("tap Details/Play; gone Results; until Goals 20");
}

TEST_F(LevelScreens, ABrokenRuleIsHighlightedBeforeTheResults) {
    Open({}, "1:13");
    Wait(1);
    Waste();
    // The verdict with its reason comes first and has the screen to itself; the results follow
    // later.
    Play("until Verdict 10; wait 1");
    EXPECT_EQ(TextOf("Reason"), "NO DISCARDED\nITEMS");
    EXPECT_FALSE(Sees("Results"));
    AwaitButtons();
    EXPECT_TRUE(Sees("Broken"));
    EXPECT_FALSE(Sees("Kept"));
    // After a loss Home and Upgrades take the places that DoubleCoins and Next have after a win.
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Upgrades", "Replay"));
    EXPECT_EQ(Logged("Results continue"), 1);

    const Heard<ReturnHomeUpgradeSignal> leaving;
    Play("tap Buttons/Upgrades");
    EXPECT_EQ(leaving.Last().upgradesToShow, UpgradesToShow::ShopItems);
}

// One way for a level to end: the profile to launch, the script to play in it and what must come
// of it. The strings are not copied, so they have to be literals or live as long as the tests.
struct Ending {
    const char* name;
    const char* level;
    const char* play;
    bool isWon;
    // Either the name of an object or, in inner quotes, a text to be seen on the screen.
    const char* lastButton;
    const char* stage;  ///< As analytics name it.
};

class LevelEndings : public LevelScreens, public testing::WithParamInterface<Ending> {
protected:
    /// "status venue stage" of every progression that analytics were given, sent or still waiting in their batch.
    static std::vector<std::string> ReportedProgressions() {
        // The position is the number that the batch stores as status, so the order matters. A
        // number beyond the list throws.
        static constexpr std::array Statuses{"undefined", "start", "complete", "fail"};
        std::vector<std::string> reported;
        for (const std::string& line : Testing::ReadAnalyticsLines()) {
            const Drive::Json event = Drive::Json::parse(line);
            if (event["event"] != "progression") continue;
            const auto steps = event["steps"].get<std::vector<std::string>>();
            // Status "fail" with the steps Venue01 and Level03 becomes "fail Venue01 Level03", the
            // same form that the batch records get below.
            reported.push_back(fmt::format("{} {}", event["status"].get<std::string>(), fmt::join(steps, " ")));
        }
        // Events not yet sent lie in this cache file. If nothing can be read from it, the batch
        // counts as empty.
        const auto batch =
            Quillbyte::CacheFile::Named("Analytics", "analytics_config2.dat")->ReadObject<FW2AnalyticsBatch>();
        for (const AnalyticsData& record : batch.value_or(FW2AnalyticsBatch{}).analyticsBatchList) {
            for (const AnalyticsPlayerProgressionData& step : record.analyticsPlayerProgressionDataEvents)
                reported.push_back(fmt::format("{} {} {}", Statuses.at(step.status), step.param1, step.param2));
        }
        return reported;
    }
};

TEST_P(LevelEndings, ContinueExactlyOnce) {
    Open({}, GetParam().level);
    Play(GetParam().play);
    EXPECT_EQ(AwaitResults(400).didComplete, GetParam().isWon);
    AwaitButtons();
    // Leaves time for a second continue to show itself before the count is taken.
    Wait(4);
    EXPECT_EQ(Logged("Results continue"), 1);
    EXPECT_TRUE(Sees(GetParam().lastButton));

    const std::string stage = fmt::format("Venue01 {}", GetParam().stage);
    // Exactly two entries in this order: GoalMissed gives "start Venue01 Level03" and then "fail
    // Venue01 Level03". A repeated or missing report fails.
    EXPECT_THAT(ReportedProgressions(),
                testing::ElementsAre("start " + stage, (GetParam().isWon ? "complete " : "fail ") + stage));
}

// The first field becomes the end of the test's name, so it must be unique and free of spaces.
// Classic and endless levels count as won when they are over, even the endless one in which nobody
// is served.
INSTANTIATE_TEST_SUITE_P(
    Modes, LevelEndings,
    testing::Values(Ending{"GoalMissed", "1:3", "wait 1", false, "Replay", "Level03"},
                    Ending{"ChallengeWon", "1:41", "autoplay 2", true, "\"Continue\"", "Challenge01"},
                    Ending{"ChallengeLost", "1:41", "wait 1", false, "Replay", "Challenge01"},
                    Ending{"ClassicOver", "1:46", "autoplay 2", true, "\"Play Again\"", "ClassicMode"},
                    Ending{"EndlessOver", "1:47", "wait 1", true, "\"Play Again\"", "EndlessMode"}),
    [](const auto& test) { return test.param.name; });

TEST_F(LevelScreens, TheVideoPaysTheEarningsOnceMoreWithoutTheReward) {
    Open(OneSale() + ", levelReward: {reward: {coins: 25}}", "2:2");
    ServeFully(NextPatron());
    AwaitButtons();
    // Without a reward in the day's coins, leaving it out of the doubling would prove nothing.
    ASSERT_GT(Day().CoinsReward(), 0);
    const int earnings = Day().TotalEarnings();
    // Read after the level has paid out, so that whatever is added later comes from the video.
    const int coins = _player.Coins();

    Play("tap DoubleCoins; wait 0.5; back; wait 0.5");
    EXPECT_FALSE(Sees("DoubleCoinsOffer"));
    Play("tap DoubleCoins; wait 0.5; tap WatchVideo; until Slogan; gone Slogan; wait 2");
    // The advertisement has already run in the script above. However often its end is reported,
    // the earnings may be added just once.
    Component::Publish(OnAdFinish{.shouldReward = true});
    EXPECT_EQ(_player.Coins(), coins + earnings);
    EXPECT_TRUE(Sees(fmt::format("\"{}\"", 2 * earnings)));
    EXPECT_FALSE(Sees("DoubleCoins"));
}

TEST_F(LevelScreens, WorkersBecomeSpiritsAndReturnForTheirExperience) {
    Hire({"lizz", "tere", "niny"});
    Open({}, "1:27");
    const Heard<TutorialWorkerSpiritAnimationDone> landings;
    const Heard<ActivateSpiritTrigger> helps;
    const Heard<CloseWorkerLevelUp> closings;
    Wait(4);
    // One landing for each of the three hired workers.
    EXPECT_EQ(landings.Count(), 3);
    EXPECT_TRUE(Sees("Slot2/Perch/Spirit"));

    const LevelExpInfo before = _workers.WorkerLevelInfo(WorkerId::tere);
    // Brings the worker to one point below the next level, so that this level's experience lifts
    // her over it. With 100 required and 40 earned she gets 59 and stands at 99.
    _workers.EarnWorkerExp(WorkerId::tere, before.NextLevelRequirement() - before.CurrentExperience() - 1);
    Play("autoplay 2");
    EXPECT_GT(helps.Count(), 0);
    // The panel comes in where Noam stands, on a narrow screen. He steps out of its way for as long as it is in.
    const auto noamX = [] {
        for (const Ref<SkeletonGraphic>& component : Scenes::FindAll<SkeletonGraphic>(true)) {
            if (component->Name() == "noam") return component->Owner()->AnchoredPosition().x;
        }
        // Throwing fails the test, where a made-up position could let the comparisons below pass.
        throw std::runtime_error("Noam is missing");
    };
    const float noamAtHome = noamX();
    Play("until WorkerUnlock 30; wait 6");
    EXPECT_TRUE(Sees("WorkerProgress"));
    EXPECT_GT(noamX(), noamAtHome);
    while (Sees("WorkerUnlock")) Play("tap WorkerUnlock/Continue; wait 8");
    EXPECT_GT(closings.Count(), 0);
    EXPECT_FALSE(Sees("WorkerProgress"));
    // Compared exactly: he must return to his place and not merely near it.
    EXPECT_EQ(noamX(), noamAtHome);
}

TEST_F(LevelScreens, ALevelLostBeforeTheSpiritsLandStillReachesItsResults) {
    Hire({"lizz", "mura"});
    Open({}, "1:13");
    // Follows Open without a wait, while the spirits in the test above are given four seconds to
    // land.
    Waste();
    AwaitButtons();
    EXPECT_EQ(Logged("Results continue"), 1);
}

}  // namespace

}  // namespace Fizzwick2
