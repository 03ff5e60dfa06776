/*
 * Turns a finished PlayedLevel into lasting records. ProcessLevelCompletion prepares the day's
 * statistics, judges the level by its type, pays the player and trains the workers, then hands the
 * day to StatsDataController and saves. The helpers pass their findings on through dayData and
 * resultData, so their order matters: a reward noted in resultData while judging is what PayPlayer
 * credits afterwards. ProcessLevelFailure leaves out judging, pay and training, but still records
 * the day with its workers and saves.
 */
#include "level/session/LevelSettlement.h"

#include "gamedata/levels/OrderList.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "level/session/LevelReports.h"
#include "level/session/PlayedLevel.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2::LevelSettlement {
namespace {

// Save keys that yield no worker data are skipped, so the list holds no null and can be shorter
// than the list of keys.
std::vector<const WorkerData*> ActiveWorkers() {
    const auto& workers = WorkerDataController::Get();
    std::vector<const WorkerData*> active;
    for (const std::string& saveKey : workers.GetActiveWorkers()) {
        if (const WorkerData* worker = workers.WorkerDataForSaveKey(saveKey)) active.push_back(worker);
    }
    return active;
}

void JudgeEndless(PlayedLevel& level) {
    GameStats& day = *level.dayData;
    const LevelConditions& goals = level.conditions;
    // Reaching a goal exactly earns its emblem: 20 patrons served against a goal of 20 is enough.
    level.resultData->SetEmblemStatus({day.TotalPatronsServed() >= goals.patronsGoal, level.timer >= goals.timeGoal,
                                       day.TotalEarnings() >= goals.earningsGoal});
    day.SetEndlessModeDuration(level.timer);
    day.SetEndlessModeServed(day.TotalPatronsServed());
    day.SetEndlessModePlayed(1);

    auto& venues = VenueDataController::Get();
    if (day.TotalEarnings() > venues.EndlessHighScore(level.venue)) {
        venues.SetEndlessHighScore(level.venue, day.TotalEarnings());
    }
}

void JudgeClassic(PlayedLevel& level) {
    GameStats& day = *level.dayData;
    const int served = day.TotalPatronsServed();
    // The checks for served > 0 keep an empty day from winning: with nobody served, hearts equal
    // served at 0 and nothing was wasted. With 12 served against a goal of 10, 12 hearts and one
    // order overdone, the emblems are true, true, false, so 2 is stored below and the mode counts
    // as completed.
    const ResultStats::Emblems emblems{served >= level.conditions.patronsGoal,
                                       served > 0 && day.PatronHearts() == served,
                                       served > 0 && day.OrdersWasted() == 0 && day.OrdersOverDone() == 0};
    level.resultData->SetEmblemStatus(emblems);
    day.SetClassicEmblems(static_cast<int>(std::ranges::count(emblems, true)));
    if (day.ClassicEmblems() > 0) day.SetClassicModeCompleted(1);

    auto& venues = VenueDataController::Get();
    if (day.TotalEarnings() > venues.ClassicHighScore(level.venue)) {
        venues.SetClassicHighScore(level.venue, day.TotalEarnings());
    }
}

void AwardPatrons(const LevelReward& reward) {
    auto& patrons = PatronDataController::Get();
    for (const std::string& key : reward.patronsAwarded) {
        const std::string saveKey = patrons.GetPatronSaveKeyForKey(key);
        patrons.QueuePatronWithSaveKey(saveKey);
        patrons.UnlockPatronWithSaveKey(saveKey);
    }
    for (const std::string& key : reward.patronsGachable) {
        patrons.SetPatronGachable(patrons.GetPatronSaveKeyForKey(key));
    }
}

void AnnounceWorkersUnlockedBy(const PlayedLevel& level) {
    auto& workers = WorkerDataController::Get();
    for (const WorkerData* worker : workers.AvailableWorkersForVenue(level.venue)) {
        const UnlockRequirement& unlock = worker->unlock;
        // Requirements count levels from one and Index() from zero: winning index 4 announces the
        // workers of this venue that require level 5.
        if (unlock.venueRequirement == VenueEnum{level.venue} && unlock.levelRequirement == level.Index() + 1 &&
            worker->showUnlockAnimation) {
            workers.QueueWorkerWithWorkerId(worker->WorkerID());
        }
    }
}

/// Resources and experience are only noted here; PayPlayer credits them with the day's takings.
void AwardChallengeOrNormalLevel(PlayedLevel& level) {
    auto& venues = VenueDataController::Get();
    // A level is rewarded once. On a repeat win the reward in resultData stays empty, so PayPlayer
    // finds zeros there and credits just the takings and what the patrons gave.
    if (venues.HasAwardedLevel(level.venue, level.Index())) return;
    venues.AwardLevel(level.venue, level.Index());

    const LevelReward& reward = level.conditions.orderList->levelReward;
    level.resultData->SetLevelReward(reward);
    level.dayData->SetCoinsReward(reward.reward.Coins());

    auto& player = PlayerDataController::Get();
    player.EarnPlayerAvatarReward(reward.playerReward);
    if (reward.chestReward.HasChests()) player.QueueChestReward(reward.chestReward, ChestRewardType::ChallengeReward);
    AwardPatrons(reward);
    AnnounceWorkersUnlockedBy(level);
    LevelReports::RewardClaimed(level, reward);
}

// A challenge is simply completed or not, while other levels keep their best result: 1 star after
// an earlier 3 changes nothing.
void StoreStars(const PlayedLevel& level) {
    auto& venues = VenueDataController::Get();
    const int key = level.conditions.levelValue;
    if (level.Type() == LevelType::Challenge) {
        if (!venues.ChallengeIsCompleted(level.venue, key)) venues.SetChallengeCompleted(level.venue, key);
    } else if (level.Stars() > venues.GetLevelStars(level.venue, key)) {
        venues.SetLevelStars(level.venue, key, level.Stars());
    }
}

// Needs resultData to be final, since reward and experience come from there. Patron points are
// handed on without a check for zero, as patrons can take some away: -3 from patrons and 10 from
// the level make 7.
void PayPlayer(const PlayedLevel& level) {
    auto& player = PlayerDataController::Get();
    auto& venues = VenueDataController::Get();
    const ResultStats& result = *level.resultData;
    player.EarnCoins(level.dayData->TotalEarnings());
    if (result.LevelRewardCoins() > 0) player.EarnCoins(result.LevelRewardCoins());
    player.EarnExperience(result.TotalEarnedXP(), false);
    venues.EarnVenueExperience(level.venue, result.TotalEarnedPP(), true);
    if (result.LevelRewardPremium() > 0) player.EarnPremium(result.LevelRewardPremium());
    if (result.LevelRewardMana() > 0) player.EarnMana(result.LevelRewardMana());
    if (const int count = result.LevelRewardAppetizers(); count > 0) venues.EarnAppetizersForVenue(level.venue, count);
}

WorkerProgressSnapshot SnapshotOf(WorkerId worker) {
    const LevelExpInfo info = WorkerDataController::Get().WorkerLevelInfo(worker);
    return {worker, info.CurrentLevel(), static_cast<int>(info.CurrentExperience()),
            static_cast<int>(info.NextLevelRequirement())};
}

// Each active worker receives the whole amount, not a share: 40 experience with three workers
// gives 40 to each.
WorkerSnapshots TrainWorkers(int experience) {
    WorkerSnapshots snapshots;
    for (const WorkerData* worker : ActiveWorkers()) {
        // Read before EarnWorkerExp, because SnapshotOf asks the controller for the worker's
        // present level; afterwards the starting point would be lost.
        const WorkerProgressSnapshot before = SnapshotOf(worker->WorkerID());
        WorkerDataController::Get().EarnWorkerExp(worker->WorkerID(), experience);
        snapshots[worker] = {before, SnapshotOf(worker->WorkerID())};
        Log::Info("Added {} to worker snapshot sequence!", EnumName(worker->WorkerID()));
    }
    return snapshots;
}

// Has to run before the day goes to StatsDataController, so that the record includes the active
// workers.
void CleanUp(PlayedLevel& level) {
    for (const WorkerData* worker : ActiveWorkers()) level.dayData->AddWorker(worker->WorkerSaveIndex());
    Component::Publish(LevelCleanup{level.venue});
}

}  // namespace

WorkerSnapshots ProcessLevelCompletion(PlayedLevel& level) {
    GameStats& day = *level.dayData;
    day.ConsolidateDay();
    // JudgeClassic compares these hearts with the number served, so they are set before any
    // judging.
    day.SetPatronHearts(day.GetPatronHappinessCount(PatronHappiness::Happy));
    day.SetDuration(level.timer);

    if (level.Type() == LevelType::Endless) {
        JudgeEndless(level);
    } else if (level.Type() == LevelType::Classic) {
        JudgeClassic(level);
    } else {
        AwardChallengeOrNormalLevel(level);
        StoreStars(level);
    }
    PayPlayer(level);
    // Workers learn from the patrons' experience alone; the level's own reward goes to the player.
    const WorkerSnapshots snapshots = TrainWorkers(level.resultData->PatronGivenXP());

    CleanUp(level);
    Log::Info("ON LEVEL COMPLETE");
    StatsDataController::Get().SetDayCompleted(level.venue, day);
    Log::Info("ON LEVEL COMPLETE FINISH");
    LevelReports::Completed(level);
    PlayerDataController::Get().LastRatingCounterTick();
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);

    if (VenueEnum{level.venue} == VenueEnum::PotionShop && level.Index() == Constants::LEVEL_COUNT_PER_VENUE - 1) {
        OnBoardingController::Get().TryCheckRadoroduUnlockable();
    }
    return snapshots;
}

void ProcessLevelFailure(PlayedLevel& level, FailureReason reason) {
    CleanUp(level);
    StatsDataController::Get().SetDayIncomplete(level.venue, *level.dayData);
    LevelReports::Failed(level, reason);
    // Quitting passes Restart, which leaves the rating counter alone but still records and saves
    // the day.
    if (reason != FailureReason::Restart) PlayerDataController::Get().LastRatingCounterTick();
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
}

}  // namespace Fizzwick2::LevelSettlement
