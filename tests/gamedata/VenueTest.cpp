/*
 * Tests venue progress: experience and levels, item attributes, mana costs, milestones, collectors
 * and the orders of the special modes. Most tests change the save through the venue controller and
 * then read the derived value back, with coins compared before and after where something is paid.
 * Level indices form one run per venue: 0 to 39 are levels, 40 to 44 challenges, 45 the classic
 * mode and 46 the endless one. The collector's arithmetic is also tested alone, without a running
 * game.
 */
#include "engine/core/Random.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/GameDataTest.h"
#include "gamedata/venues/Collector.h"

namespace Fizzwick2 {

namespace {

using VenueTest = GameDataTest;
using Constants::BoostType;

TEST_F(VenueTest, ExperienceCrossesSeveralLevelsAndPaysEach) {
    const auto& rows = _venues.VenueDataForIndex(0)->venueLevelStat;
    const int coins = _player.Coins();
    // Row 0 belongs to level 1, so the experience in row 2 is what completes level 3. Earned in
    // one go, it must lead from level 1 to level 4.
    _venues.EarnVenueExperience(0, static_cast<int>(rows[2].levelExp), false);
    EXPECT_EQ(_venues.VenueLevelInfo(0), LevelExpInfo(4, rows[2].levelExp, rows[3].levelExp, rows[2].levelExp));
    // Rows 1 to 3 are the rewards for reaching levels 2, 3 and 4. The level-up must pay each one
    // passed, not just the last.
    EXPECT_EQ(_player.Coins() - coins, rows[1].reward.Coins() + rows[2].reward.Coins() + rows[3].reward.Coins());

    // Far more than the table asks for: the level stops at 10, and the other venue stays at 1.
    _venues.EarnVenueExperience(0, 1'000'000, false);
    EXPECT_EQ(_venues.VenueLevelInfo(0).CurrentLevel(), 10);
    EXPECT_EQ(_venues.VenueLevelInfo(1).CurrentLevel(), 1);
}

TEST_F(VenueTest, ADamagedVenueLevelReadsAsTheNearestRealOne) {
    // The loops below raise the stored level one step at a time, first to 77 and then on until the
    // counter wraps round to 0. Both values lie outside the range from 1 to 10.
    FW2VenueSaveData& saved = _player.SaveData().VenueSaveDataForIndex(0);
    while (saved.VenueLevel() != 77) saved.VenueLevelUp();
    EXPECT_EQ(_venues.VenueLevelInfo(0).CurrentLevel(), 10);
    EXPECT_NO_THROW(_venues.GetPatronRarityOnSpawn(0, 77));

    while (saved.VenueLevel() != 0) saved.VenueLevelUp();
    const int coins = _player.Coins();
    // A stored 0 reads as level 1, so meeting the next requirement must lead to level 2 and pay
    // that one reward.
    _venues.EarnVenueExperience(0, static_cast<int>(_venues.VenueLevelInfo(0).NextLevelRequirement()), false);
    EXPECT_EQ(_venues.VenueLevelInfo(0).CurrentLevel(), 2);
    EXPECT_EQ(_player.Coins() - coins, _venues.RewardForLevelUp(0, 2).Coins());
}

TEST_F(VenueTest, AttributesFollowTheClampedLevelOfTheirItem) {
    const auto places = [&] {
        return _venues.GetShopItemIntValueForKeys(0, "grill", ShopItemType::Grill,
                                                  ShopItemAttributeType::PreparationSpace);
    };
    EXPECT_EQ(places(), 1);
    // Raising another item must leave the grill's value alone.
    _venues.SetShopItemLevel(_venues.GetSaveShopItemID(0, "fish"), 2);
    EXPECT_EQ(places(), 1);
    // Level 5 is beyond the item's last entry, so the value of that entry, 3, is expected.
    _venues.SetShopItemLevel(_venues.GetSaveShopItemID(0, "grill"), 5);
    EXPECT_EQ(places(), 3);
    EXPECT_EQ(
        _venues.GetFurnishingIntValueForKeys(0, "mana", FurnishingType::Mana, FurnishingAttributeType::MaxWorkers), 0);
}

TEST_F(VenueTest, OnlyALevelWithNothingLeftToWinCostsMana) {
    _venues.SetLevelStars(0, 0, 2);
    _venues.SetLevelStars(0, 1, 3);
    _venues.SetChallengeCompleted(0, 2);
    // Level 0 still lacks a star and level 2 is unplayed, so both are free, while level 1 has its
    // three stars and costs mana. Index 42 is challenge 2, completed above, and 41 is one still
    // open. The modes at 45 and 46 cost mana here.
    for (const auto& [level, costs] :
         {std::pair{0, false}, {1, true}, {2, false}, {41, false}, {42, true}, {45, true}, {46, true}}) {
        EXPECT_EQ(_venues.GetManaCostForLevel(0, level) > 0, costs) << level;
    }
}

TEST_F(VenueTest, LevelIndicesRunThroughLevelsChallengesAndModes) {
    // 42 - 40 gives challenge 2 counting from 0, which is shown, and named in the assets, as 3.
    const LevelConditions challenge = _venues.GetLevelConditionsForLevel(1, 42);
    EXPECT_EQ(challenge.levelType, LevelType::Challenge);
    EXPECT_EQ(challenge.levelNumberVisible, 3);
    EXPECT_EQ(challenge.orderList->AssetName(), "venues/radorodu/challenges/3");

    const LevelConditions classic = _venues.GetLevelConditionsForLevel(0, 45);
    EXPECT_EQ(classic.limit, LevelLimitType::Time);
    EXPECT_TRUE(classic.failTypes.empty());
    EXPECT_EQ(classic.emblemTargets, (std::vector{classic.patronsGoal, classic.patronsGoal, 0}));

    const LevelConditions endless = _venues.GetLevelConditionsForLevel(0, 46);
    EXPECT_EQ(endless.limit, LevelLimitType::Endless);
    EXPECT_EQ(endless.failTypes.size(), 4u);
}

TEST_F(VenueTest, MilestonesCascadeOnTheLastStar) {
    using enum Constants::AnalyticsTrackerIndex;
    // Marks the other milestones as reported, so that the venue's own milestone waits for nothing
    // but levels and challenges.
    for (const auto tracker : {QuestsCompleted, ShopItemsCompleted, FurnishingsCompleted})
        _venues.SetAnalyticsReported(0, tracker);
    for (int challenge = 0; challenge < 5; ++challenge) _venues.SetChallengeCompleted(0, challenge);
    // Starts at 1: level 0 is left without a star, and that alone keeps the classic mode locked.
    for (int level = 1; level < 40; ++level) _venues.SetLevelStars(0, level, 3);
    EXPECT_FALSE(_venues.ClassicModeUnlockedForVenue(0));

    // Two stars settle the milestone for the levels but not the one for the venue, which needs the
    // third. The test does not report either of them itself, so SetLevelStars has to set them off.
    _venues.SetLevelStars(0, 0, 2);
    EXPECT_FALSE(_venues.ShouldReportAnalytics(0, LevelsCompleted));
    EXPECT_TRUE(_venues.ShouldReportAnalytics(0, VenueCompleted));
    _venues.SetLevelStars(0, 0, 3);
    EXPECT_FALSE(_venues.ShouldReportAnalytics(0, VenueCompleted));
}

TEST_F(VenueTest, ACollectorFillsOverHoursDoublesWhileBoostedAndPaysOnce) {
    constexpr auto Well = CollectorType::Coins;
    const auto attribute = [&](FurnishingAttributeType type) {
        return _venues.GetFurnishingIntValueForKeys(0, "coins", FurnishingType::Coins, type);
    };
    EXPECT_FALSE(_venues.CollectorCanProduce(0, Well));
    _venues.SetFurnishingLevel(_venues.GetSaveFurnishingID(0, "coins"), 3);
    const int rate = attribute(FurnishingAttributeType::ProductionRate);

    PassHours(2);
    EXPECT_EQ(_venues.EarnedSinceLastCollected(0, Well), 2 * rate);
    // Two plain hours are already held at this point. The three that follow count double, so the
    // claim comes to 2 + 3 * 2 = 8 hours' worth, and the boost must not double the first two.
    _venues.BoostCollectorType(0, Well, BoostType::Free);
    PassHours(3);
    const int coins = _player.Coins();
    EXPECT_EQ(_venues.ClaimCollectedSinceLastCollect(0, Well), 8 * rate);
    EXPECT_EQ(_venues.ClaimCollectedSinceLastCollect(0, Well), 0);
    EXPECT_EQ(_player.Coins() - coins, 8 * rate);

    // Together with the three hours before the claim the boost is now 7.9 hours old and must still
    // run. The next 30 hours outlast it and fill the collector to its capacity.
    PassHours(4.9);
    EXPECT_TRUE(_venues.CollectorIsBoosted(0, Well));
    PassHours(30);
    EXPECT_FALSE(_venues.CollectorIsBoosted(0, Well));
    EXPECT_EQ(_venues.EarnedSinceLastCollected(0, Well), attribute(FurnishingAttributeType::Capacity));
}

TEST_F(VenueTest, ACollectedAmountIsSavedAtOnce) {
    _venues.SetFurnishingLevel(_venues.GetSaveFurnishingID(0, "coins"), 3);
    PassHours(5);
    const int coins = _player.Coins();
    const int collected = _venues.ClaimCollectedSinceLastCollect(0, CollectorType::Coins);
    ASSERT_GT(collected, 0);
    // Kill ends the game without an orderly close, so what the restarted game knows must have been
    // written by the claim itself. Coins and collector have to be saved together, or the amount
    // would be lost or could be claimed twice.
    _driver->Restart(Drive::Driver::Ending::Kill);
    WaitForClock();
    EXPECT_EQ(_player.Coins() - coins, collected);
    EXPECT_EQ(_venues.EarnedSinceLastCollected(0, CollectorType::Coins), 0);
}

TEST_F(VenueTest, AppetizersBeyondTheRoomAreLost) {
    constexpr auto Patch = CollectorType::Appetizers;
    const int capacity =
        _venues.GetShopItemIntValueForKeys(0, "berries", ShopItemType::Appetizer, ShopItemAttributeType::Capacity);
    _venues.SetFurnishingLevel(_venues.GetSaveFurnishingID(0, "appetizer"), 3);
    // Fills the store until there is room for exactly two more, whatever the new save started
    // with.
    _venues.EarnAppetizersForVenue(0, capacity - 2 - _venues.AppetizersForVenue(0));
    PassHours(24);
    // The claim returns what was taken from the collector, which is more than the two that fit.
    // The rest is gone: the store stops at its capacity and the collector is empty.
    EXPECT_GT(_venues.ClaimCollectedSinceLastCollect(0, Patch), 2);
    EXPECT_EQ(_venues.AppetizersForVenue(0), capacity);
    EXPECT_EQ(_venues.EarnedSinceLastCollected(0, Patch), 0);
}

TEST(CollectorTest, ProjectionsAgreeWithTheAmountHeldWhereverTheBoostLies) {
    const DateTime collected(2031, 1, 15, 12);
    // Hours from the collect to the boost, and from the collect until 200 are held.
    for (const auto& [boostAt, fullAt] : {std::pair{-25.0, 20.0}, {-6, 18}, {0, 12}, {2, 12}, {16, 18}, {21, 20}}) {
        // The rate is 10 an hour, or 20 during the 8 hours of a boost. With the boost at hour 2,
        // 20 are held when it starts and 180 when it ends at hour 10, and the last 20 take until
        // hour 12. A boost from 6 hours before the collect has 2 hours left, which give 40, and
        // the other 160 take 16 more, making 18.
        const Collector collector{10, 200, 20, collected, collected.AddHours(boostAt), 8};
        EXPECT_NEAR((collector.FullTime() - collected).TotalHours(), fullAt, 1e-4) << boostAt;
        if (boostAt > 2) continue;  // No amount is held before the last boost's date.
        EXPECT_EQ(collector.AmountAt(collected.AddHours(fullAt)), 200) << boostAt;
        const DateTime sixty = collector.FirstValueTime(60);
        // Amounts are whole numbers rounded down, so 60 is held from this moment on and 59 just
        // before. Five seconds either way keep rounding of the date out of the result.
        EXPECT_EQ(collector.AmountAt(sixty.AddSeconds(5)), 60) << boostAt;
        EXPECT_EQ(collector.AmountAt(sixty.AddSeconds(-5)), 59) << boostAt;
    }
    // A moment before the collect gives 0, not a negative amount.
    EXPECT_EQ((Collector{10, 200, 20, collected, collected, 8}.AmountAt(collected.AddHours(-1))), 0);
    // A collector without a rate does not reach any amount, which is expressed as the latest
    // possible date.
    EXPECT_EQ(Collector{}.FirstValueTime(10), DateTime::MaxValue());
}

TEST_F(VenueTest, ModesOrderWhatTheVenueCanMakeAndFollowTheirBands) {
    for (const int venueID : {0, 1}) {
        const VenueData& venue = *_venues.VenueDataForIndex(venueID);
        const ClassicOrderList& endless = *venue.endlessData;
        // A band includes its own start: 0.1 seconds earlier the first one still applies. The
        // addresses are compared, so it must be the very entry of the list.
        const float secondBand = endless.difficultyList[1].timeStart;
        EXPECT_EQ(&endless.GetConfigForTime(secondBand - 0.1f), &endless.difficultyList[0]);
        EXPECT_EQ(&endless.GetConfigForTime(secondBand), &endless.difficultyList[1]);
        // Orders and obstacles are drawn at random, so one draw for each second up to 699 samples
        // the bands. Each order must be one the venue can make, and each obstacle must have
        // attributes at the time it was drawn.
        for (float time = 0; time < 700; ++time) {
            for (const int order : endless.GetRandomOrders(time)) EXPECT_TRUE(CanBeMade(venue.venueIndex, order));
            EXPECT_TRUE(endless.GetObstacleAttributes(endless.GetRandomObstacle(time), time));
        }
    }
}

}  // namespace

}  // namespace Fizzwick2
