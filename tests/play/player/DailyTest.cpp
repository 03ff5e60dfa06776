/*
 * Plays the daily and weekly rewards: the login gift, the daily quests and the chests that their
 * points open. The main test keeps one device through a week, moving the clock by a day and
 * restarting between rounds. The others check what happens when two of these windows compete.
 */
#include "gamedata/stats/StatsDataController.h"
#include "play/player/PlayerScreenTest.h"
#include "screens/player/PlayerScreenSignals.h"

namespace Fizzwick2 {
namespace {

class Daily : public PlayerScreenTest {
protected:
    static StatsDataController& Stats() { return StatsDataController::Get(); }

    void OpenChests() {
        Play("until Vault");
        // A chest takes an unknown number of taps to get through. The limit of 100 turns a window
        // that never closes into a failure instead of an endless loop.
        for (int tap = 0; tap < 100 && SceneRoot::Of("ChestOpenUI"); ++tap) {
            _driver->Tap({667, 60});
            Play("wait 0.5");
        }
        ASSERT_FALSE(SceneRoot::Of("ChestOpenUI"));
        Play("wait 1");
    }

    void StartNextDay() {
        _driver->PassTime(TimeSpan::FromDays(1));
        Play("restart; loaded; wait 2");
    }
};

TEST_F(Daily, AWeekOfGiftsQuestsAndChests) {
    OpenMapOnDevice({.startTime = DateTime(2031, 1, 13, 12, 0, 0, DateTimeKind::Utc)});  // A Monday.
    // The gift is absent until the account is connected, which also restarts the game.
    EXPECT_FALSE(Sees("LoginBonus"));
    SwitchAccount();
    Play("loaded; wait 2");
    int chests = 0;
    // StartNextDay runs after the seventh round too, so the checks behind the loop see the
    // following Monday, when the weekly points are back at 0.
    for (int day = 1; day <= 7; ++day, StartNextDay()) {
        EXPECT_EQ(TextOf("Gift/DayNumber"), fmt::format("Day {}", day));
        const int purse = Player().Coins();
        Play(day == 1 ? "tap DoubleGift; gone LoginBonus 20; wait 3" : "tap ClaimGift; wait 1");
        if (day == 1) EXPECT_EQ(Player().Coins(), purse + 100);
        if (day == 5) OpenChests();

        for (const auto& quest : Stats().GetDailyQuests())
            Stats().SetDailyQuestStatus(quest.Key(), QuestStatus::Completed);
        const int points = Stats().CurrentWeeklyPoints();
        Play("wait 1; tap Quests; wait 1; tap Quest1/Claim; tap Quest2/Claim; tap Quest3/Claim; wait 3");
        EXPECT_GE(Stats().CurrentWeeklyPoints(), points + 30);
        ExpectHeaderOnSavedValues();
        if (const auto open = fmt::format("Chest{}/Open", chests + 1); Sees(open)) {
            Play("tap " + open);
            OpenChests();
            ++chests;
        }
    }
    EXPECT_EQ(chests, 4);
    Play("tap ClaimGift; wait 2; tap Quests; wait 1");
    EXPECT_EQ(TextOf("Chest1/Bar/Text"), "0/30");
}

TEST_F(Daily, TheGiftWaitsForALevelTappedBeforeIt) {
    OpenMapOnDevice();
    SwitchAccount();
    Play("loaded; until NextLevel 5");
    // Tapped as soon as the button appears, to get in ahead of the gift.
    _driver->Tap(Drive::Aim("NextLevel").rect.Center());
    Play("until Details 5; wait 2");
    EXPECT_FALSE(Sees("LoginBonus"));
    Play("back; gone Details 5; until ClaimGift 5; tap ClaimGift; gone LoginBonus 5");
}

TEST_F(Daily, ASecondChestTappedDuringTheLoadIsKept) {
    OpenMap();
    Stats().EarnWeeklyPoints(80);
    Play("tap Quests; wait 1");
    // Both claims go out without a frame between them, so the second arrives while the first is
    // still loading. It must not use up its chest: Chest2 can still be opened afterwards.
    Send(ClaimWeeklyChest{0, ChestType::Wooden});
    Send(ClaimWeeklyChest{1, ChestType::Bronze});
    OpenChests();
    EXPECT_TRUE(Stats().WeeklyChestIsCollected(0));
    EXPECT_TRUE(Sees("Chest2/Open"));
}

}  // namespace
}  // namespace Fizzwick2
