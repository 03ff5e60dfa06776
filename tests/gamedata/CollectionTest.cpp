/*
 * Checks the game's collection systems: chests, parties, patrons and workers. Odds are tested by
 * drawing thousands of times after a fixed seed and comparing the counts with the loaded data, so
 * the expectations follow changes to the tables. The other tests act through the services and read
 * the resulting state back, some of them after a restart or reload that leaves just what was
 * saved. All of them use the fixture's player, so rewards are compared with the amounts held
 * before.
 */
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "gamedata/GameDataTest.h"
#include "gamedata/player/PlayerLevelReference.h"

namespace Fizzwick2 {

namespace {

using CollectionTest = GameDataTest;

constexpr int Draws = 20'000;

/// Within four standard deviations.
void ExpectShare(int count, double chance, int draws = Draws) {
    // The deviation of a count is sqrt(n * p * (1 - p)): for 20,000 draws at 0.25 it is about 61,
    // so 5000 may be off by 245. The added 0.5 absorbs rounding when the chance is 0 or 1 and the
    // deviation vanishes.
    EXPECT_NEAR(count, chance * draws, 4 * std::sqrt(draws * chance * (1 - chance)) + 0.5) << "chance " << chance;
}

TEST_F(CollectionTest, ChestsMatchTheirOdds) {
    // A fixed seed makes the random counts repeatable, so a pass or failure does not change from
    // run to run.
    Random::Seed(7);
    for (const ChestType type : EnumValues<ChestType>()) {
        const ChestData& chest = *_chests.ChestDataForType(type);
        int gems = 0;
        int doublers = 0;
        std::set<int> coins;
        for (int draw = 0; draw < Draws; ++draw) {
            const ChestDrawResult result = ChestDrawCalculator::OpenChest(chest, {}, {"a", "b", "c"});
            gems += result.premium.has_value();
            doublers += result.coinDoubler.has_value();
            coins.insert(result.coins);

            std::set<std::string> guests;
            for (const PatronDrawResult& tokens : result.tokenResults) guests.insert(tokens.key);
            // Tokens must go to different guests, and three are on offer, so the number of
            // distinct keys is the chest's draws capped at 3. A repeated guest would make the set
            // smaller. ASSERT stops at the first failure instead of reporting thousands.
            ASSERT_EQ(std::ssize(guests), std::min(chest.tokenDraws, 3));
        }
        ExpectShare(gems, chest.premiumChance);
        ExpectShare(doublers, chest.doublerChance);
        // The set is sorted, so its ends are the smallest and largest amounts drawn. Both limits
        // must actually occur, which makes the range inclusive.
        EXPECT_EQ(*coins.begin(), chest.coinRange.least);
        EXPECT_EQ(*coins.rbegin(), chest.coinRange.most);
    }
}

TEST_F(CollectionTest, AnOpenedChestIsCreditedAndSaved) {
    const int coins = _player.Coins();
    const int gems = _player.Premium();
    const ChestDrawResult result = _chests.DrawChest(ChestType::Gold);
    // Killing the game gives it no orderly exit, so the reward must have been saved when the chest
    // was opened.
    _driver->Restart(Drive::Driver::Ending::Kill);
    WaitForClock();
    EXPECT_EQ(_player.Coins() - coins, result.coins);
    // The premium is optional, and an empty optional equals no number, not even 0. The check
    // therefore also requires that the chest gave gems.
    EXPECT_EQ(_player.Premium() - gems, result.premium);
    for (const auto& [type, key, tokens] : result.tokenResults)
        EXPECT_EQ(_patrons.GetPatronLevelInfo(key).patronTokenCount, tokens);
}

TEST_F(CollectionTest, PartiesMatchTheirOddsWithAndWithoutLuck) {
    Random::Seed(11);
    const float multiplier = Assets::Load<PatronPartyDataList>("patrons/parties")->gachaMultiplier;
    for (const PatronPartyType type : EnumValues<PatronPartyType>()) {
        const PatronPartyData& party = *_patrons.GetPartyData(type);
        for (const int startingLuck : {0, 300}) {
            std::map<PatronDrawType, int> counts;
            for (int draw = 0; draw < Draws; ++draw) {
                // The strangers, the known queue and the luck are made anew for each draw, so that
                // every draw has the same chances and none depends on an earlier one.
                DiscoverablePatrons strangers{
                    {PatronRarity::Rare, {"r"}}, {PatronRarity::Epic, {"e"}}, {PatronRarity::Legendary, {"l"}}};
                PatronQueue known{"k"};
                int luck = startingLuck;
                ++counts[PartyDrawCalculator::DrawPatron(party, strangers, known, luck, multiplier).type];
            }
            // No common stranger is on offer, so none can be found.
            EXPECT_EQ(counts[PatronDrawType::NewCommon], 0);
            for (const auto found : {PatronDrawType::NewRare, PatronDrawType::NewEpic, PatronDrawType::NewLegendary}) {
                // The chance is the base plus ratio * luck * multiplier. With a luck of 0 it is
                // the base alone, so the two rounds test the terms separately.
                ExpectShare(counts[found], party.baseProbabilities.at(found) + party.luckfactorRatio.at(found) *
                                                                                   static_cast<float>(startingLuck) *
                                                                                   multiplier);
            }
        }
    }
}

TEST_F(CollectionTest, PartiesFindRewardPatronsOnlyOnceAllowed) {
    // Fifty parties are enough to fill the luck up to its cap, yet these four patrons stay locked.
    for (int party = 0; party < 50; ++party) _patrons.RollParty(PatronPartyType::Gala);
    EXPECT_EQ(_patrons.GetLockedPatrons(), (std::vector<std::string>{"hobb", "glar", "poe", "poll"}));
    EXPECT_EQ(_player.LuckFactor(), Constants::MAX_LUCK_FACTOR);

    _patrons.SetPatronGachable("poe");
    // Once allowed, poe is found within ten parties while the other three remain locked, in
    // unchanged order.
    for (int party = 0; party < 10; ++party) _patrons.RollParty(PatronPartyType::Gala);
    EXPECT_EQ(_patrons.GetLockedPatrons(), (std::vector<std::string>{"hobb", "glar", "poll"}));
}

TEST_F(CollectionTest, TheTutorialPartyBringsAeonAndThreeDifferentFriends) {
    const auto results = _patrons.RollFixedPartyTutorial();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0], (PatronDrawResult{PatronDrawType::NewLegendary, "aeon", 0}));
    EXPECT_TRUE(_patrons.PatronRarityIsUnlocked(PatronRarity::Legendary));
    // Stored tokens must equal those of the single result. Had the same friend come twice, the
    // stored sum would exceed each of the two.
    for (const auto& guest : results | std::views::drop(1))
        EXPECT_EQ(_patrons.GetPatronLevelInfo(guest.key).patronTokenCount, guest.tokens);
    // The fixed party must not add to the luck that ordinary ones build up.
    EXPECT_EQ(_player.LuckFactor(), 0);
}

TEST_F(CollectionTest, ArrivingPatronsMatchTheVenueOddsWhichSecurityShifts) {
    // Index 4 holds the odds of level 5, the level passed to the draw below.
    const auto& odds = _venues.VenueDataForIndex(0)->venueLevelStat[4].odds;
    for (const int security : {0, 500}) {
        if (security) _workers.AddWorkerAbility(WorkerAbility::Security, security);
        std::map<PatronRarity, int> counts;
        for (int draw = 0; draw < Draws; ++draw) ++counts[_venues.GetPatronRarityOnSpawn(0, 5)];
        ExpectShare(counts[PatronRarity::Rare], odds.at(PatronRarity::Rare) / 100);
        // The odds are percentages, hence the division by 100. A security of 500 adds 500 / 10,000
        // = 0.05 to the legendary chance and leaves the rare one as it was.
        ExpectShare(counts[PatronRarity::Legendary], odds.at(PatronRarity::Legendary) / 100 + security / 10'000.0);
    }
}

TEST_F(CollectionTest, APatronAtTheTopShowsAsMaxedAndGivesAnAvatar) {
    _patrons.EarnPatronTokens("bart", 3);
    // The second argument is added for display: 3 tokens held plus 2 give the 5 before the slash,
    // against the cost of leaving level 1.
    EXPECT_EQ(_patrons.GetPatronProgress("bart", 2).text,
              fmt::format("5/{}", _patrons.GetPatronTokenRequirementToUpgrade(1).cost));
    // Thirty levels at once overshoot the top, and the text must say so instead of showing a next
    // cost.
    _patrons.PatronLevelUp("bart", 30);
    EXPECT_EQ(_patrons.GetPatronProgress("bart").text, "Maxed");
    EXPECT_EQ(_patrons.GetUnlockedPatronAvatars(), std::set{AvatarIndex::PatronBart});
}

TEST_F(CollectionTest, StrangersInADamagedSaveAreSkippedAndTheStartersComeBack) {
    // Takes away the level the starters begin with, so that the reload has something to restore.
    for (const char* starter : PatronList::Starters) _patrons.PatronLevelUp(starter, -1);
    _patrons.PatronLevelUp("nobody", 10);
    _patrons.QueuePatronWithSaveKey("nobody");
    _patrons.QueuePatronWithSaveKey("hobb");
    // The entry with the unknown chest type stands in front of a good one: loading must drop the
    // first and keep the second, not give up on the whole queue.
    _player.SaveData().AddToChestRewardQueue({ChestType{9}, ChestRewardType::LevelReward});
    _player.SaveData().AddToChestRewardQueue({ChestType::Gold, ChestRewardType::LevelReward});
    Reload();

    for (const PatronDrawResult& guest : _patrons.RollParty(PatronPartyType::Gala)) EXPECT_NE(guest.key, "nobody");
    for (const char* starter : PatronList::Starters) EXPECT_EQ(_patrons.GetPatronLevelInfo(starter).patronLevel, 1);
    EXPECT_TRUE(_patrons.GetUnlockedPatronAvatars().empty());
    EXPECT_EQ(_player.PatronRewardQueue(), std::vector<std::string>{"hobb"});
    EXPECT_EQ(_player.ChestRewardQueue(),
              (std::vector<ChestRewardQueueItem>{{ChestType::Gold, ChestRewardType::LevelReward}}));
}

TEST_F(CollectionTest, WorkerExperienceCrossesSeveralLevelsAndStopsAtTheTop) {
    const auto table = Assets::Load<WorkerLevelReference>("workers/levels");
    // Five points beyond the requirement for level 4 cross several levels in one call, and the
    // five are carried over as progress. Level 4 is entry 3 of the table.
    _workers.EarnWorkerExp(WorkerId::lizz, table->RequiredExperienceForLevel(4) + 5);
    EXPECT_EQ(_workers.WorkerLevelInfo(WorkerId::lizz), LevelExpInfo(4, 0, table->levels[3].levelExp, 5));

    const WorkerData& lizz = *_workers.WorkerDataForSaveKey("lizz");
    _workers.EquipWorker(lizz);
    // Ability values are indexed from 0 too, so level 4 reads entry 3.
    EXPECT_EQ(_workers.GetAbilityValue(WorkerAbility::DragonMastery), lizz.abilities[1].levelValues[3]);
    EXPECT_EQ(_workers.GetManaCostForActiveWorkers(), lizz.manaCost);

    _workers.EarnWorkerExp(WorkerId::lizz, 1'000'000);
    // At level 10 surplus experience is discarded, whether it comes from the jump to the top or is
    // earned afterwards; the progress stays at 0.
    _workers.EarnWorkerExp(WorkerId::lizz, 1);
    EXPECT_EQ(_workers.WorkerLevelInfo(WorkerId::lizz), LevelExpInfo(10, 0, table->levels[9].levelExp, 0));
}

TEST_F(CollectionTest, AWorkerUnlocksByLevelsAndGivesAnAvatarOnTheThirtyFirstUse) {
    const int needed = _workers.WorkerDataForWorkerId(WorkerId::lizz)->unlock.levelRequirement;
    // One level short of the requirement must unlock nobody, which fixes the boundary at exactly
    // the required number.
    CompleteLevels(needed - 1);
    EXPECT_EQ(_workers.GetUnlockedWorkersCount(), 0);
    CompleteLevels(needed);
    EXPECT_EQ(_workers.GetNewWorkersCount(), 1);
    // Seeing a worker clears the "new" count.
    _workers.SetWorkerSeen("lizz");
    EXPECT_EQ(_workers.GetNewWorkersCount(), 0);

    // Thirty uses are still too few; the single one added below is the thirty-first and brings the
    // avatar.
    _stats.VenueStatsForVenueIndex(0).AddWorker(0, 30);
    EXPECT_TRUE(_workers.GetUnlockedWorkerAvatar().empty());
    _stats.VenueStatsForVenueIndex(0).AddWorker(0);
    EXPECT_EQ(_workers.GetUnlockedWorkerAvatar(), std::set{AvatarIndex::WorkerLizzie});
}

}  // namespace

}  // namespace Fizzwick2
