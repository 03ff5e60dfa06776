#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "framework/services/DataController.h"
#include "gamedata/login/LoginBonusRewardList.h"
#include "gamedata/quests/QuestData.h"
#include "persistence/records/FW2DailyQuest.h"
#include "persistence/statistics/FW2Stats.h"

namespace Fizzwick2 {

class StatsDataService;

/// What the game counts across levels and days, and the quests and rewards that hang on it. Days start at 04:00 and
/// weeks on Monday, by the trusted clock in local time.
class StatsDataController : public ControllerOf<StatsDataController, StatsDataService> {
public:
    /// Asks for a soft save.
    void AddTimePlayed(TimeSpan timePlayed);
    int GetTimePlayedInSeconds() const;
    /// Starts a new week, a new day and a new allowance of videos, where they are due.
    void TriggerOnFocusChecks();

    // Levels. The caller saves.
    VenueStats& VenueStatsForVenueIndex(int venueID) const;
    VenueStats& BestGameStatsForVenueIndex(int venueID) const;
    void SetDayCompleted(int venueID, const GameStats& data);
    /// For a level that was lost or left.
    void SetDayIncomplete(int venueID, const GameStats& data);

    // Venue quests.
    const std::vector<VenueQuestData>& VenueQuestsForVenue(int venueID) const;
    QuestStatus StatusForVenueQuest(int venueID, int saveKey) const;
    /// Completes the open quests of one type that the statistics meet.
    void CheckQuests(int venueID, const GameStats& stats, QuestType questType);
    /// Checks the tally quests, and saves.
    void CheckVenueQuestTotals(int venueID);
    /// Pays a completed quest and saves. Any other is left alone.
    void ClaimQuestsRewards(int venueID, const VenueQuestData& quest, Vec2 buttonPos);

    // Daily quests. A reset saves.
    std::vector<FW2DailyQuestEntry> GetDailyQuests() const { return Dailies().GetDailyEntries(); }
    const DailyQuestData& DailyQuestDataForSaveID(int saveID) const;
    int CurrentValueForDailyQuest(int saveID) const;
    QuestStatus StatusForDailyQuest(int saveID) const;
    void SetDailyQuestStatus(int saveKey, QuestStatus status);
    void CheckDailyQuests(const DailyStats& dailyData);
    /// Pays a completed quest and saves. Any other is left alone.
    void ClaimDailyQuestsRewards(const DailyQuestData& quest, Vec2 buttonPosition);
    void EarnDailyQuestReward(const ResourceReward& reward);
    void ResetDailyQuestsCheck();
    void DailyQuestValidationCheck() { ResetDailyQuestsCheck(); }
    void ForceResetDailyQuest();
    DateTime NextDailyResetDate() const { return Dailies().LastDailyUpdateDate().AddHours(Constants::DAILY_HOURS_GAP); }

    // Weekly chests.
    /// A new week draws new daily quests too.
    void ResetWeeklyQuestsCheck();
    DateTime NextWeeklyResetDate() const {
        return Dailies().LastWeeklyUpdateDate().AddHours(Constants::WEEKLY_HOURS_GAP);
    }
    int CurrentWeeklyPoints() const { return Dailies().WeeklyPoints(); }
    void EarnWeeklyPoints(int points) { Dailies().EarnWeeklyPoints(points); }
    int WeeklyChestCount() const;
    const WeeklyChestData& WeeklyChestDataForIndex(int index) const;
    bool WeeklyChestIsCollected(int index) const { return Dailies().WeeklyChestIsCollected(index); }
    void SetWeeklyChestCollected(int index, bool isCollected) { Dailies().SetWeeklyChestCollected(index, isCollected); }
    bool HasWeeklyChestClaimable() const;

    // The login bonus. Its screen grants the reward and saves.
    const LoginBonusRewardList& ActiveList() const;
    int GetNextClaimableRewardIndex() const;
    bool CanClaimLoginReward() const;
    /// Whether a whole day has passed unclaimed.
    bool ShouldResetLoginReward() const;
    /// If so, starts the rotation again with its first day ready to claim.
    void CheckIfExpiredLoginReward();
    void ClaimLoginReward();
    /// When the streak lapses.
    DateTime NextLoginRewardResetDate() const;

private:
    /// The saved daily state, rid of any quest that the table does not have.
    static FW2DailyQuest& Dailies();
    void StartNewDay();
    void ReportVenueQuestsIfCompleted(int venueID);
};

}  // namespace Fizzwick2
