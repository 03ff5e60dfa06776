/*
 * Drives the quest, weekly chest and login reward rules through the stats controller and compares
 * what it reports with coins, points and the clock. Most tests feed in finished levels or let
 * hours pass, trigger the check that the game would run, and read the status afterwards. Coins are
 * noted just before a claim, so the difference is what the claim paid. The later tests repeat the
 * daily and weekly turn in several time zones, including nights on which the clocks change.
 */
#include <set>

#include "gamedata/GameDataSignals.h"
#include "gamedata/GameDataTest.h"
#include "gamedata/levels/Order.h"

namespace Fizzwick2 {

namespace {

using QuestTest = GameDataTest;

// Builds the result of one level from the two figures the quests here look at: patrons served, all
// booked under one patron, and total earnings.
GameStats LevelWith(int patrons, int earnings) {
    GameStats level;
    level.AddPatronServed("bart", patrons);
    level.SetTotalEarnings(earnings);
    return level;
}

// Searches the quests of venue 0 by the full localization key, so callers pass just its last part,
// such as "regulars".
const VenueQuestData& VenueQuest(std::string_view name) {
    return Expect(FindBy(StatsDataController::Get().VenueQuestsForVenue(0), &QuestData::localizationKey,
                         "quest.davezize." + std::string(name)),
                  "quest");
}

QuestStatus StatusOf(const VenueQuestData& quest) {
    return StatsDataController::Get().StatusForVenueQuest(0, quest.saveKey);
}

TEST_F(QuestTest, TallyQuestsAddUpWonLevelsAndPayOnce) {
    const VenueQuestData& quest = VenueQuest("regulars");
    // The 100 patrons of this lost level must not count. The won levels stop one short of the
    // target, so a single patron counted from here would finish the quest and the claim below
    // would go through.
    _stats.SetDayIncomplete(0, LevelWith(100, 0));
    _stats.SetDayCompleted(0, LevelWith(quest.GetQuestTarget() - 1, 0));
    // A claim on an unfinished quest must leave it unfinished rather than mark it as claimed.
    _stats.ClaimQuestsRewards(0, quest, {});
    EXPECT_EQ(StatusOf(quest), QuestStatus::Unfinished);

    _stats.SetDayCompleted(0, LevelWith(1, 0));
    // Read after the last level is booked, so the difference holds nothing but the two claims, of
    // which the second must add nothing.
    const int coins = _player.Coins();
    _stats.ClaimQuestsRewards(0, quest, {});
    _stats.ClaimQuestsRewards(0, quest, {});
    EXPECT_EQ(StatusOf(quest), QuestStatus::Claimed);
    EXPECT_EQ(_player.Coins() - coins, quest.reward.Coins());
}

TEST_F(QuestTest, SkillQuestsNeedOneGoodLevelAfterTheyOpen) {
    const VenueQuestData& quest = VenueQuest("takings");
    const int target = quest.GetQuestTarget();
    // This level reaches the target before the quest is open. If it counted, the quest would be
    // completed as soon as the required levels are done.
    _stats.SetDayCompleted(0, LevelWith(1, target));
    CompleteLevels(quest.levelRequirement);
    // Two near misses once the quest is open: a won level that is one short, and a lost level that
    // reaches the target. Neither may complete it, nor may their sum.
    _stats.SetDayCompleted(0, LevelWith(1, target - 1));
    _stats.SetDayIncomplete(0, LevelWith(1, target));
    EXPECT_EQ(StatusOf(quest), QuestStatus::Unfinished);
    _stats.SetDayCompleted(0, LevelWith(1, target));
    EXPECT_EQ(StatusOf(quest), QuestStatus::Completed);
}

TEST_F(QuestTest, ConditionsCountWhatTheirTablesName) {
    VenueStats stats;
    // The mix is chosen so that a quest which counts too broadly gives another number. Three of
    // these orders contain red but the red quest expects 2, and corks expects 2 from red+cork and
    // red/blue+cork.
    for (const char* order : {"red", "red+cork", "purple+ribbon", "green", "red/blue+cork", "fish"})
        stats.AddOrder(*Order::Parse(order));
    // The combos quest must come to 4, the count given with 3. Taking in the 9 given with 2 as
    // well would make 13.
    stats.AddCombo(2, 9);
    stats.AddCombo(3, 4);
    // Foiled obstacles are told apart by kind: these 7 belong to the loiterers quest, while the
    // thieves quest must stay at 0.
    stats.AddObstacleFoiled(Constants::OBSTACLE_LOITERER, 7);
    stats.AddCollectorCollected(CollectorType::Coins, 50);
    for (const auto& [name, count] : {std::pair{"red", 2},
                                      {"mixed", 2},
                                      {"corks", 2},
                                      {"tall", 1},
                                      {"fish", 1},
                                      {"combos", 4},
                                      {"thieves", 0},
                                      {"loiterers", 7},
                                      {"well", 50}}) {
        EXPECT_EQ(VenueQuest(name).GetQuestValue(stats), count) << name;
    }
}

TEST_F(QuestTest, EachDayOffersThreeOpenGroupsThatYesterdayDidNot) {
    // Starts empty, so the first day has nothing to clash with. After that it holds the groups of
    // the day before, and a group may come back after a day's rest.
    std::set<int> yesterday;
    for (int day = 0; day < 30; ++day) {
        _stats.TriggerOnFocusChecks();
        std::set<int> today;
        for (const FW2DailyQuestEntry& entry : _stats.GetDailyQuests()) {
            const DailyQuestData& quest = _stats.DailyQuestDataForSaveID(entry.Key());
            // The save is new, so an offer is open if it asks for player level 1 at most and needs
            // no progress.
            EXPECT_TRUE(quest.requirement->playerLvlMin <= 1 && !quest.requirement->NeedsProgress())
                << quest.localizationKey;
            EXPECT_FALSE(yesterday.contains(quest.groupKey));
            today.insert(quest.groupKey);
        }
        // The set drops duplicates, so a size of 3 also proves that the day's quests come from
        // different groups.
        EXPECT_EQ(today.size(), 3u);
        yesterday = today;
        PassHours(24);
    }
}

TEST_F(QuestTest, AHostedPartyCompletesItsQuestWhosePointsOpenAWeeklyChest) {
    const auto table = Assets::Load<DailyQuestDataList>("rewards/daily_quests");
    const DailyQuestData& quest = *FindBy(table->quests, &QuestData::localizationKey, "quest.daily.party");
    _player.DailyQuest().SetDailyIDs({static_cast<std::uint16_t>(quest.saveKey)});
    // Leaves the first chest short by exactly what the quest gives. If the chest needs 100 points
    // and the quest gives 20, 80 are earned here.
    _stats.EarnWeeklyPoints(_stats.WeeklyChestDataForIndex(0).questPoints - quest.reward.ExperiencePoints());
    MessageBroker::Publish(OnHostPartyEvent{PatronPartyType::Gala});
    // The party completes the quest, but its points arrive with the claim, so the chest must still
    // be closed at this stage.
    EXPECT_FALSE(_stats.HasWeeklyChestClaimable());

    const int coins = _player.Coins();
    _stats.ClaimDailyQuestsRewards(quest, {});
    _stats.ClaimDailyQuestsRewards(quest, {});
    EXPECT_EQ(_player.Coins() - coins, quest.reward.Coins());
    EXPECT_TRUE(_stats.HasWeeklyChestClaimable());
    _stats.SetWeeklyChestCollected(0, true);
    EXPECT_FALSE(_stats.HasWeeklyChestClaimable());
}

TEST_F(QuestTest, AnUnknownDailyQuestIsDropped) {
    _stats.ResetDailyQuestsCheck();
    const auto active = _player.DailyQuest().GetActiveDailies();
    // No quest has this ID. Booking a level makes the controller go through the active quests,
    // after which the offer from before must be back in place of the unknown entry.
    _player.DailyQuest().SetDailyIDs({9999});
    _stats.SetDayCompleted(0, LevelWith(1, 1));
    EXPECT_EQ(_player.DailyQuest().GetActiveDailies(), active);
}

TEST_F(QuestTest, TheLoginRotationWrapsLapsesAndSurvivesADamagedIndex) {
    // Places the index on the last reward, so the claim has to wrap round to 0 instead of running
    // past the list.
    _player.SetRewardIndex(_stats.ActiveList().GetRewardCount() - 1);
    _stats.ClaimLoginReward();
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 0);

    // An index far beyond the list must read as 0, and a claim from there must go on to 1 rather
    // than 501.
    _player.SetRewardIndex(500);
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 0);
    _stats.ClaimLoginReward();
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 1);

    // Claimed at noon, so the streak holds until 04:00 two mornings later.
    PassHours(39.9);
    _stats.CheckIfExpiredLoginReward();
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 1);
    // From noon, 39.9 hours lead to 03:54 and these 0.2 more to 04:06, so the two checks lie on
    // either side of the deadline. The lapse sends the index back to 0 and leaves that reward
    // claimable.
    PassHours(0.2);
    _stats.CheckIfExpiredLoginReward();
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 0);
    EXPECT_TRUE(_stats.CanClaimLoginReward());
}

/// Minutes after midnight at which a profile is made.
class NewProfileTest : public GameDataTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { Begin(DateTime(2031, 3, 12, 0, 0, 0, DateTimeKind::Local).AddMinutes(GetParam())); }
};

// The expiry check runs first, because on a profile without any earlier claim it must not get in
// the way of the first bonus.
TEST_P(NewProfileTest, ClaimsItsFirstLoginBonusAtOnce) {
    _stats.CheckIfExpiredLoginReward();
    ASSERT_TRUE(_stats.CanClaimLoginReward());
    _stats.ClaimLoginReward();
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 1);
    EXPECT_FALSE(_stats.CanClaimLoginReward());
}
// 4 * 60 - 1 is 03:59 and 4 * 60 is 04:00, the two sides of the daily turn. 0 and 24 * 60 - 1 are
// the first and last minutes of the calendar day.
INSTANTIATE_TEST_SUITE_P(Times, NewProfileTest, testing::Values(0, 2 * 60, 4 * 60 - 1, 4 * 60, 12 * 60, 24 * 60 - 1));

TEST_F(QuestTest, TimeInTheBackgroundIsNotPlayTime) {
    const int before = _stats.GetTimePlayedInSeconds();
    PassHours(1);
    Play("suspend");
    PassHours(5);
    Play("resume");
    // Six hours pass on the clock but just the one before the suspend counts, hence 3600 seconds.
    // The margin of 2 allows for the moments the game runs between the steps.
    EXPECT_NEAR(_stats.GetTimePlayedInSeconds() - before, 3600, 2);
}

struct Weekend {
    const char* zone;
    int month;
    /// The Friday before a change of the clocks, if the zone has any.
    int friday;
};

class ResetTest : public GameDataTest, public testing::WithParamInterface<Weekend> {
protected:
    void SetUp() override {
        // Starting 30 seconds past noon makes each quarter-hour step land half a minute after the
        // quarter, so the step that reads 04:00 is already past the turn.
        Begin(DateTime(2031, GetParam().month, GetParam().friday, 12, 0, 30, DateTimeKind::Local));
    }
    // Members of a derived class are destroyed before those of its base, so the zone would be
    // restored while the driver still existed. Ending the driver here keeps the zone in force for
    // as long as the game runs.
    void TearDown() override { _driver.reset(); }

    ScopedTimeZone _localZone{GetParam().zone};
};

TEST_P(ResetTest, DaysTurnOnceAtFourAndWeeksOnMonday) {
    _stats.TriggerOnFocusChecks();
    // The loop recognizes a new day by the reward becoming claimable and a new week by the points
    // dropping to 0, so it has to begin with the reward claimed and some points earned.
    _stats.ClaimLoginReward();
    _stats.EarnWeeklyPoints(10);

    int newDays = 0;
    int newWeeks = 0;
    // 4 * 24 * 4 is 384 quarters, or 96 hours: from Friday noon to about Tuesday noon, which takes
    // in four mornings and one Monday.
    for (int quarter = 0; quarter < 4 * 24 * 4; ++quarter) {
        PassHours(0.25);
        const DateTime now = Clock::Now();
        const bool isFour = now.Hour() == 4 && now.Minute() == 0;
        SCOPED_TRACE(now.ToString());

        const auto quests = _player.DailyQuest().GetActiveDailies();
        _stats.TriggerOnFocusChecks();
        // Compares both ways: the offer must change at four o'clock and must stay as it is at
        // every other step.
        ASSERT_EQ(_player.DailyQuest().GetActiveDailies() != quests, isFour);
        _stats.CheckIfExpiredLoginReward();
        ASSERT_EQ(_stats.CanClaimLoginReward(), isFour);
        ASSERT_EQ(_stats.CurrentWeeklyPoints() == 0, isFour && now.DayOfWeek() == DayOfWeek::Monday);

        // Claiming again makes the reward unavailable for the next step and keeps the streak
        // going.
        if (isFour) _stats.ClaimLoginReward();
        newDays += isFour;
        newWeeks += _stats.CurrentWeeklyPoints() == 0;
        // Comes after the week is counted and keeps the points above 0. Without it, the steps
        // after Monday's reset would still read 0 and look like new weeks.
        _stats.EarnWeeklyPoints(1);
    }
    EXPECT_EQ(newDays, 4);
    EXPECT_EQ(newWeeks, 1);
    // One claim before the loop and four inside it; a lapsed streak would have started again from
    // 0.
    EXPECT_EQ(_stats.GetNextClaimableRewardIndex(), 5);
}

// In Helsinki the clocks jump from 03:00 to 04:00 in spring and fall from 04:00 back to 03:00 in
// autumn, right at the turn of the day. Lord Howe shifts by half an hour, Kathmandu has an offset
// of 5:45, and Kiritimati is 14 hours ahead of UTC.
INSTANTIATE_TEST_SUITE_P(Zones, ResetTest,
                         testing::Values(Weekend{"Europe/Berlin", 3, 28}, Weekend{"Europe/Berlin", 10, 24},
                                         Weekend{"Europe/Helsinki", 3, 28}, Weekend{"Europe/Helsinki", 10, 24},
                                         Weekend{"America/Los_Angeles", 3, 7}, Weekend{"America/Los_Angeles", 10, 31},
                                         Weekend{"Australia/Lord_Howe", 4, 4}, Weekend{"Asia/Kathmandu", 1, 17},
                                         Weekend{"Pacific/Kiritimati", 1, 17}));

}  // namespace

}  // namespace Fizzwick2
