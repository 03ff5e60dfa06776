/*
 * Builds a well-filled `PlayerData` in memory through its own setters and accessors.
 * `LateGameSave` creates the save, has `FinishVenue` complete two venues in place, then fills what
 * belongs to the player as a whole. `BusyLevel` supplies the statistics of a single level, which
 * go into the venue totals, the best-game records and the daily quest alike.
 */
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "persistence/PlayerData.h"

// A save in which every list and table is as full as a finished game makes it, for tests, benchmarks and fuzzing.

namespace Fizzwick2::Samples {

// The array's size is deduced, so a key added here reaches both the level statistics and the
// patron levels without another change.
inline constexpr std::array PatronKeys = {"bart", "nobu", "lynn", "tess", "othe", "luci",
                                          "hobb", "aeon", "glar", "poe",  "poll"};
inline constexpr int WorkerCount = 6;

// Each call returns a fresh but equal value: 11 patron keys served 3 times each, for example, make
// 33 patrons.
inline GameStats BusyLevel() {
    GameStats level;
    level.SetPayments(812.5f);
    level.SetPatronsLeft(2);
    for (const char* key : PatronKeys) level.AddPatronServed(key, 3);
    for (int order = 1; order <= 120; ++order) level.AddOrder(order);
    for (int length = 1; length <= 8; ++length) level.AddCombo(length);
    for (int worker = 0; worker < WorkerCount; ++worker) level.AddWorker(worker);
    for (const PatronRace race : EnumValues<PatronRace>()) level.AddRace(race);
    for (const PatronRarity rarity : EnumValues<PatronRarity>()) level.AddRarity(rarity);
    level.AddOrder(Constants::APPETIZER);
    level.AddOrderWasted(Constants::FISH);
    level.AddObstacleFoiled(Constants::OBSTACLE_THIEF);
    level.AddTimeEntry(Constants::FISH, 41.3f);
    return level;
}

inline void FinishVenue(PlayerData& save, int index) {
    // Must stay a reference: the calls below change the venue inside `save`, and a copy would lose
    // them.
    FW2VenueSaveData& venue = save.VenueSaveDataForIndex(index);
    venue.UnlockVenue();
    venue.EarnVenueExperience(250'000);
    venue.SetSelectedWorkers({"lizz", "mura", "hoot"});
    venue.SetEndlessHighScore(612.25);
    for (int level = 0; level < Constants::LEVEL_COUNT_PER_VENUE; ++level) {
        venue.SetLevelStars(level, 3);
        venue.AwardLevel(level);
        venue.SetVenueQuestStatus(level, QuestStatus::Claimed);
    }
    // The same indices, 0 to 14, serve for both shop items and furnishings.
    for (int item = 0; item < 15; ++item) {
        venue.SetShopItemLevel(item, 3);
        venue.SetSeenShopItem(item);
        venue.SetFurnishingLevel(item, 3);
        venue.SetSeenFurnishing(item);
    }
    VenueStats& totals = save.PlayerStats().VenueStatsForVenueIndex(index);
    totals.AddCompleteGameStats(BusyLevel());
    totals.AddCollectorCollected(CollectorType::Coins, 9000);
    save.PlayerStats().BestPerGameStatsForVenueIndex(index).CompareBestCompleteGameStats(BusyLevel());
}

inline std::shared_ptr<PlayerData> LateGameSave() {
    auto save = std::make_shared<PlayerData>();
    save->SetPlayFabId("5F3A9C01D2E4B687");
    // Takes the current time, so saves from two calls can differ in their bytes.
    save->SetDataTimestamp(Clock::UtcNow());
    for (const int venue : {0, 1}) FinishVenue(*save, venue);
    for (const char* key : PatronKeys) save->LevelUpPatron(key, 7);
    for (int worker = 0; worker < WorkerCount; ++worker) save->EarnWorkerExp(worker, 20'000);
    // Tests text handling: the name has 10 characters but 11 bytes in UTF-8, since `ë` takes two,
    // and its quotes need escaping in JSON.
    save->PlayerInfo().SetPlayerName("Zoë \"Fizz\"");
    save->PlayerInfo().SetTotalExperience(90'000);
    save->PlayerInfo().AddQueuedBoostVisual(1, CollectorType::Mana);
    save->AddToPatronRewardQueue("poe");
    save->AddToChestRewardQueue({ChestType::Gold, ChestRewardType::WeeklyChest});
    save->Resources().SetCoins(123'456);
    save->Resources().EarnChest(ChestType::Wooden, 2);
    save->DidShowAd(Constants::RewardedAdsLocation::RefillMana);
    save->DailyQuest().SetDailyIDs({9, 4, 17});
    // Quest 4 is one of the three IDs set just above; keep the two lines in step.
    save->DailyQuest().SetValueForQuest(4, 25);
    save->DailyQuest().DailyStats().AddGameStats(BusyLevel());
    save->SnapShot().SetLastPlayerInfo(FW2SnapshotPlayerInfo(100, 5, 30, {9, 0, 20'000, 150}));
    // Appends straight to both lists, giving 60 distinct names in each, from `Tutorial0` to
    // `Tutorial59` and `dialogue_0` to `dialogue_59`.
    for (int number = 0; number < 60; ++number) {
        save->PlayerTutorialData().CompletedTutorials().push_back("Tutorial" + std::to_string(number));
        save->PlayerTutorialData().DialoguePlayed().push_back("dialogue_" + std::to_string(number));
    }
    return save;
}

}  // namespace Fizzwick2::Samples
