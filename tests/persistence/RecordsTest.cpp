/*
 * Checks the records that make up a save as plain values: no runtime is started, and the tests
 * build a record, change it and read it back. What they pin down are the edges: entries that
 * appear when they are asked for, counters that stop at a bound, names that are cleaned, and days
 * that turn at four in the morning. The last tests merge the figures of one sample level into
 * totals, bests and a day's counts, so a change to that level shifts their expected numbers.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "persistence/Json.h"
#include "persistence/PlayerData.h"
#include "support/ExpectedErrors.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(EncryptedInt, HidesItsValueAndGivesItBack) {
    EncryptedInt number(5);
    EXPECT_EQ(number.EncryptedValue(), 5);
    for (const int32_t value : {-1, 0, INT32_MAX, INT32_MIN}) {
        number.SetValue(value);
        EXPECT_EQ(number.Value(), value);
    }
    // The sum wraps round as 32 bits do, where adding two plain ints of these values would be
    // undefined.
    EXPECT_EQ(EncryptedInt(INT32_MAX) + EncryptedInt(1), EncryptedInt(INT32_MIN));
    EXPECT_EQ(IntBitModifier::UnshuffleBits(IntBitModifier::ShuffleBits(INT32_MAX, 9, 3), 9, 3), INT32_MAX);
    // Should this change, every saved wallet is lost.
    EXPECT_EQ(FromJson<EncryptedInt>(R"({"value":-99010245,"privateKey":123456789,"isEncrypted":true})")->Value(),
              4242);
}

TEST(PlayerData, ANewGameGrowsAsItIsRead) {
    PlayerData save;
    EXPECT_THAT(save.GetUnlockedPatrons(), ElementsAre("bart", "nobu", "lynn", "tess", "othe", "luci"));
    EXPECT_FALSE(save.PatronUnlocked("poe"));
    // Asking about poe has added an entry for him, still locked: the first six and he make seven.
    EXPECT_EQ(save.PatronSaveList().size(), 7u);

    FW2VenueSaveData& first = save.VenueSaveDataForIndex(0);
    // Asking for venue 30 may grow the list, and the reference taken before must still point at
    // the first venue.
    EXPECT_EQ(save.GetVenueLevel(30), 1);
    EXPECT_EQ(&first, &save.VenueSaveDataForIndex(0));
    EXPECT_EQ(save.FurthestVenueCompleted(), 0);
    save.VenueSaveDataForIndex(2).UnlockVenue();
    EXPECT_EQ(save.FurthestVenueCompleted(), 2);

    first.SetSeenShopItem(3);
    EXPECT_FALSE(first.IsNewShopItem(3));
    EXPECT_TRUE(first.IsNewShopItem(2) && first.IsNewShopItem(9));
    const Testing::ExpectedErrors error("Index must be greater than or equal to 0");
    EXPECT_THROW(first.GetFurnishingLevel(-1), std::logic_error);
}

TEST(PlayerData, HoldsProgressOnceThePlayerHasPlayedEarnedBoughtOrClaimedAnything) {
    using Change = std::function<void(PlayerData&)>;
    // More than a day ahead, so that what is renewed daily would be due.
    const DateTime later = Clock::UtcNow() + TimeSpan::FromHours(30);
    const std::pair<const char*, Change> doings[] = {
        {"played a level", [](PlayerData& save) { save.SetHighestLevelPlayed(0, 0); }},
        {"won stars", [](PlayerData& save) { save.SetLevelStars(0, 0, 1); }},
        {"won a challenge", [](PlayerData& save) { save.CompleteChallenge(0, 1); }},
        {"was given a level's reward", [](PlayerData& save) { save.VenueSaveDataForIndex(0).AwardLevel(2); }},
        {"set a high score", [](PlayerData& save) { save.SetEndlessHighScore(0, 12); }},
        {"chose workers", [](PlayerData& save) { save.VenueSaveDataForIndex(0).SetSelectedWorkers({"lizz"}); }},
        {"earned coins", [](PlayerData& save) { save.Resources().SetCoins(5); }},
        {"earned gems", [](PlayerData& save) { save.Resources().SetPremium(1); }},
        {"earned a chest", [](PlayerData& save) { save.Resources().EarnChest(ChestType::Wooden, 1); }},
        {"earned experience", [](PlayerData& save) { save.PlayerInfo().SetTotalExperience(10); }},
        {"earned a venue's experience", [](PlayerData& save) { save.VenueSaveDataForIndex(1).EarnVenueExperience(5); }},
        {"earned an appetizer", [](PlayerData& save) { save.EarnAppetizerForVenue(0, 1); }},
        {"earned a worker's experience", [](PlayerData& save) { save.EarnWorkerExp(2, 5); }},
        {"earned weekly points", [](PlayerData& save) { save.DailyQuest().EarnWeeklyPoints(3); }},
        {"bought an item",
         [](PlayerData& save) {
             save.SetShopItemLevel({0, 2}, 1);
         }},
        {"bought a furnishing",
         [](PlayerData& save) {
             save.SetFurnishingLevel({0, 1}, 1);
         }},
        {"unlocked a venue", [](PlayerData& save) { save.VenueSaveDataForIndex(1).UnlockVenue(); }},
        {"paid", [](PlayerData& save) { save.EarnInappWeight(1); }},
        {"levelled a patron up", [](PlayerData& save) { save.LevelUpPatron("bart"); }},
        {"won a patron", [](PlayerData& save) { save.UnlockPatron("poe"); }},
        {"won a patron's tokens", [](PlayerData& save) { save.EarnPatronTokens("poe", 1); }},
        {"has a chest to open",
         [](PlayerData& save) {
             save.AddToChestRewardQueue({ChestType::Silver, ChestRewardType::LevelReward});
         }},
        {"claimed a login bonus", [](PlayerData& save) { save.SetRewardIndex(1); }},
        {"claimed a reward", [](PlayerData& save) { save.PlayerInfo().AddRedeemedReward("title", "gift"); }},
    };
    for (const auto& [doing, change] : doings) {
        SCOPED_TRACE(doing);
        // Each change gets a save of its own, or the first would vouch for all the others.
        PlayerData save;
        change(save);
        EXPECT_TRUE(save.HoldsProgress());
        // The copy knows only what the sections carry, so progress that they leave out would be
        // missed here.
        PlayerData copy;
        ASSERT_TRUE(copy.IngestUserData(save.GetUserData()));
        EXPECT_TRUE(copy.HoldsProgress());
    }

    // What the game does by itself, and what the player only looks at or sets up.
    PlayerData save;
    save.Resources().SetMana(3);
    save.SetLastManaDate(later);
    save.PlayerInfo().AddTimePlayed(TimeSpan::FromHours(2));
    save.PlayerInfo().SetLastOnlineTime(later);
    save.SetLastCollectDateForCollector(1, CollectorType::Coins, later);
    save.UpdateAdCounter(later);
    save.DidShowAd(Constants::RewardedAdsLocation::DoubleEarnings);
    save.SetLoginRewardClaimDate(later);
    save.DailyQuest().SetDailyIDs({1, 2, 3});
    save.DailyQuest().RefreshDailyUpdateTime(later);
    save.SetSeenShopItem({0, 4});
    save.SetSeenFurnishing({2, 1});
    save.SetPatronSeen("poe");
    save.SetWorkerSeen(3);
    save.SetAnalyticsReported(0, Constants::AnalyticsTrackerIndex::LevelsCompleted);
    // Reading may add entries for venues, patrons and workers; such an empty entry is not
    // progress.
    EXPECT_EQ(save.GetShopItemLevel({3, 9}) + save.GetFurnishingLevel({4, 2}) + save.GetLevelStars(5, 1), 0);
    EXPECT_EQ(save.PatronInfo("zed").patronLevel + save.GetWorkerExp(7), 0u);
    save.PlayerInfo().SetPlayerName("Robin");
    save.SetAvatarIcon(AvatarIndex{2});
    save.PlayerTutorialData().CompletedTutorials().push_back("opening");
    save.PlayerTutorialData().SetOnBoardingStep(4);
    save.LocalSettings().SetLanguageSelected("ja");
    EXPECT_FALSE(save.HoldsProgress());
    PlayerData copy;
    ASSERT_TRUE(copy.IngestUserData(save.GetUserData()));
    EXPECT_FALSE(copy.HoldsProgress());
}

TEST(PlayerData, CountsStopAtTheirBoundsRatherThanWrap) {
    PlayerData save;
    // In 16 bits, adding 65'535 to a level would come out one lower instead of at the top.
    save.LevelUpPatron("bart", 65'535);
    save.SpendPatronTokens("bart", 1);
    save.UseAppetizerForVenue(0, 1);
    save.EarnAppetizerForVenue(1, 500);
    // Wrapped to 16 bits, this would be 4'464.
    save.EarnInappWeight(70'000);
    save.Resources().EarnChest(ChestType::Gold, 1);
    save.Resources().SpendChest(ChestType::Gold, 2);
    save.VenueSaveDataForIndex(0).EarnVenueExperience(-10);
    save.VenueSaveDataForIndex(1).EarnVenueExperience(7'000'000);
    EXPECT_TRUE(save.PatronIsMaxLevel("bart"));
    EXPECT_EQ(save.PatronInfo("bart").patronTokenCount, 0);
    EXPECT_EQ(save.GetAppetizerForVenue(0), 0);
    EXPECT_EQ(save.GetAppetizerForVenue(1), 200);
    EXPECT_EQ(save.GetInappWeight(), 65'535);
    EXPECT_EQ(save.Resources().GetChestCount(ChestType::Gold), 0);
    EXPECT_EQ(save.GetVenueTotalExp(0), 0u);
    EXPECT_EQ(save.GetVenueTotalExp(1), 6'400'000u);
}

TEST(PlayerInfo, ANameIsCleanedAndKeepsItsFirstWholeLettersButAnyRealNameFits) {
    // One letter to a reader, but of 901 code points: it is not cut within its marks but dropped
    // whole.
    std::string piled = "a";
    for (int i = 0; i < 900; ++i) piled += "\u0301";
    // Sixteen letters as they are read, though 21 code points: the bound counts letters together
    // with their marks.
    const std::string decomposed =
        "Hoa\u0300ng Thi\u0323\u0302 Nguye\u0302\u0303n";  // Vietnamese, as some keyboards type it
    // Twelve families are 60 code points and thirteen would be 65. They are cut before the
    // sixteenth letter, so a bound on the length of the text holds beside the one on letters.
    const auto families = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "👨‍👩‍👧";  // five code points
        return text;
    };
    // The lengths given to std::string let the zero bytes into the text, where a bare literal
    // would end at the first.
    const std::pair<std::string, std::string> cases[] = {
        {"Bartholomew Fizz", "Bartholomew Fizz"},
        {"Éléonore-Amélie", "Éléonore-Amélie"},
        {"Александр Пушкин", "Александр Пушкин"},
        {"やまだはなこ山田花子", "やまだはなこ山田花子"},
        {"김민준", "김민준"},
        {"王小明", "王小明"},
        {"زهرة 🍺👨‍👩‍👧", "زهرة 🍺👨‍👩‍👧"},
        {decomposed, decomposed},
        {"Bartholomew Fizzwick", "Bartholomew Fizz"},
        {"  Zoë\t ", "Zoë"},
        {std::string("Zo\0ë", 5), "Zoë"},
        {"\u202Eevil\u202C \u2067سلمى\u2069\u2066", "evil سلمى"},
        {"Zo\u2028ë\x7f\u0085", "Zoë"},
        {"aaaaaaaaaaaaaaa👨‍👩‍👧", "aaaaaaaaaaaaaaa👨‍👩‍👧"},
        {families(14), families(12)},
        // What cleans to nothing leaves the name that a new player has.
        {piled, "Player"},
        {"", "Player"},
        {" \u3000\u00a0", "Player"},
        {std::string(3, '\0'), "Player"},
        {"\u202E", "Player"},
    };
    // Shared by all cases, so a name that cleans to nothing must put "Player" back and not leave
    // the previous name standing.
    FW2PlayerInfo info;
    for (const auto& [name, kept] : cases) {
        info.SetPlayerName(name);
        EXPECT_EQ(info.PlayerName(), kept) << name.substr(0, 40);
    }
}

TEST(DailyValues, DaysAndWeeksTurnAtFourInTheMorningEvenWhenTheClocksChange) {
    // The clocks go back from three to two on 26 October 2025, so the day that ends there at four
    // lasts 25 hours.
    const ScopedTimeZone zone("Europe/Berlin");
    const auto october = [](int day, int hour, int minute) {
        return DateTime(2025, 10, day, hour, minute, 0, DateTimeKind::Local);
    };
    FW2DailyQuest quests;
    EXPECT_TRUE(quests.ShouldRefreshDailyQuests(Clock::Now()));

    // At 3:59 the day of the 25th still runs. Counting 24 hours from its start would end it at
    // 3:00.
    quests.RefreshDailyUpdateTime(october(26, 3, 59));
    EXPECT_EQ(quests.LastDailyUpdateDate(), october(25, 4, 0));
    EXPECT_FALSE(quests.ShouldRefreshDailyQuests(october(26, 3, 59)));
    EXPECT_TRUE(quests.ShouldRefreshDailyQuests(october(26, 4, 0)));

    // The 27th is a Monday. A week taken as 168 hours from the 20th at 4:00 would already be over
    // at this 3:00.
    quests.RefreshWeeklyUpdateTime(october(27, 3, 0));
    EXPECT_EQ(quests.LastWeeklyUpdateDate(), october(20, 4, 0));
    EXPECT_FALSE(quests.ShouldRefreshWeeklyQuests(october(27, 3, 59)));
    EXPECT_TRUE(quests.ShouldRefreshWeeklyQuests(october(27, 4, 0)));
}

TEST(DailyValues, AdsRunOutAndComeBackTheNextDay) {
    constexpr auto Location = Constants::RewardedAdsLocation::DoubleLoginGiftReward;
    const DateTime noon(2025, 3, 4, 12, 0, 0, DateTimeKind::Local);
    PlayerData save;
    save.UpdateAdCounter(noon);
    save.DidShowAd(Location);
    // One ad a day is allowed here; the second leaves the rest at 0, not below.
    save.DidShowAd(Location);
    EXPECT_EQ(save.RemainingRewardedAds(Location), 0);
    // 15.9 hours after noon is 3:54, and 16 hours after it is 4:00.
    EXPECT_FALSE(save.ShouldUpdateAdTime(noon.AddHours(15.9)));
    EXPECT_TRUE(save.ShouldUpdateAdTime(noon.AddHours(16)));
    save.UpdateAdCounter(noon.AddHours(16));
    EXPECT_EQ(save.RemainingRewardedAds(Location), 1);
}

TEST(GameStats, EarningsAreTruncatedOneByOneAndNeverNegative) {
    GameStats level;
    level.SetPayments(10.9f);
    level.SetTips(0.9f);
    level.SetDiscardCost(3.5f);
    level.ConsolidateDay();
    // 10 + 0 - 3 = 7, where truncating only the sum, 8.3, would give 8.
    EXPECT_EQ(level.TotalEarnings(), 7);
    level.SetDiscardCost(50);
    level.ConsolidateDay();
    EXPECT_EQ(level.TotalEarnings(), 0);
}

// The level that the merging tests share. A combo of 3 made twice lands in the third place of the
// combo list.
GameStats PlayedLevel() {
    GameStats level;
    level.SetPayments(40);
    level.SetPatronsLeft(3);
    level.AddCombo(3, 2);
    level.AddOrder(Constants::RED, 5);
    level.AddOrder(Constants::APPETIZER, 2);
    level.AddAppetizersUsed(2);
    level.AddWorker(4);
    level.AddRace(PatronRace::Elf, 2);
    return level;
}

// Takes GameStats and DailyStats alike. A missing entry makes at() throw, which fails the test.
uint32_t Elves(const auto& stats) {
    return stats.ServedMasterDict()
        .at(static_cast<int>(Constants::PatronInfoIndices::Race))
        .at(static_cast<int>(PatronRace::Elf));
}

TEST(GameStats, LevelsMergeIntoTotalsAndBests) {
    GameStats totals;
    totals.SetPatronsLeft(1);
    totals.SetPatronsUnfulfilled(2);
    totals.AddCombo(1, 4);
    GameStats best = totals, failed = totals;
    // Merging twice tells adding from comparing: patrons who left come to 1 + 3 + 3 = 7 in the
    // totals and to the larger of 1 and 3 in the bests.
    for (int times = 0; times < 2; ++times) {
        totals.AddCompleteGameStats(PlayedLevel());
        best.CompareBestCompleteGameStats(PlayedLevel());
    }
    // A failed level pays nothing, but the appetizers and workers used in it still count.
    failed.AddIncompleteGameStats(PlayedLevel());
    EXPECT_THAT(totals.ComboList(), ElementsAre(4, 0, 4));
    EXPECT_THAT(best.ComboList(), ElementsAre(4, 0, 2));
    EXPECT_EQ(std::tuple(totals.PatronsLeft(), totals.Payments(), Elves(totals)), std::tuple(7, 80, 4));
    EXPECT_EQ(std::tuple(best.PatronsLeft(), best.PatronsUnfulfilled(), Elves(best)), std::tuple(3, 2, 2));
    EXPECT_EQ(std::tuple(failed.Payments(), failed.AppetizersUsed(), failed.WorkersUsed().at(4)), std::tuple(0, 2, 1));
}

TEST(DailyStats, CountsOnlyAppetizersOfTheOrdersAndOfFailedLevels) {
    DailyStats day;
    // With no appetizers used, no entry is made, not even one of zero.
    day.AddIncompleteGameStats(GameStats());
    EXPECT_TRUE(day.LevelInfoDict().empty());
    day.AddIncompleteGameStats(PlayedLevel());
    EXPECT_THAT(day.LevelInfoDict(), ElementsAre(Pair(22, 2.0f)));
    // The five red orders of each level are left out; the appetizers give 2 + 2 = 4.
    day.AddGameStats(PlayedLevel());
    day.AddGameStats(PlayedLevel());
    EXPECT_THAT(day.OrdersServedDict(), ElementsAre(Pair(Constants::APPETIZER, 4)));
    EXPECT_EQ(Elves(day), 4u);
    // Entry 5 sums up both kinds, 2 + 1. The pairs come in the order in which they were first
    // added, not sorted by key.
    day.AddHostedParty(PartyTypeIndices::Gala, 2);
    day.AddHostedParty(PartyTypeIndices::Potluck);
    EXPECT_THAT(day.PartiesHosted(), ElementsAre(Pair(4, 2), Pair(5, 3), Pair(1, 1)));
}

}  // namespace
}  // namespace Fizzwick2
