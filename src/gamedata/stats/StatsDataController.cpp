/*
 * Turns the results of play into saved statistics, and those into progress on venue quests, daily
 * quests, weekly chests and the login bonus. A level's result enters through SetDayCompleted or
 * SetDayIncomplete, which add it to the totals and then check the quests that read them. A quest
 * goes from Unfinished to Completed in a check and to Claimed in a claim, and the status test at
 * each step keeps it from being counted or paid twice. Saved state belongs to PlayerDataController
 * and the tables to StatsDataService. Resets and the login bonus go by the adjusted time, while
 * play time is measured on the device's clock.
 */
#include "gamedata/stats/StatsDataController.h"

#include <algorithm>

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Clock.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/stats/StatsDataService.h"
#include "gamedata/venues/VenueDataController.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

namespace {

PlayerDataController& Player() {
    return PlayerDataController::Get();
}

DateTime TrustedNow() {
    return TimeCheatPreventionController::Get().GetAdjustedTime();
}

// Daily quest entries are looked up by 16-bit key. The cast wraps anything outside 0 to 65535, so
// 65537 would become 1.
std::uint16_t SavedKey(int saveKey) {
    return static_cast<std::uint16_t>(saveKey);
}

}  // namespace

// Setting the device's clock back must not take play time away.
void StatsDataController::AddTimePlayed(TimeSpan timePlayed) {
    Player().SaveData().PlayerInfo().AddTimePlayed(std::max(timePlayed, TimeSpan()));
    Player().Save(SaveDataType::SoftData);
}

// Adds the period still running to the saved total, which loses its fraction first: 90.5 seconds
// on top of a saved 600.9 gives 690.
int StatsDataController::GetTimePlayedInSeconds() const {
    const TimeSpan period = std::max(Clock::UtcNow() - Service()._playTimeStart, TimeSpan());
    const double seconds = period.TotalSeconds() + std::trunc(Player().SaveData().PlayerInfo().TimePlayed());
    // The cap comes before the cast because converting a double that does not fit an int is
    // undefined.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

// The weekly check goes first because a new week also starts a new day and stamps the daily update
// time. In the other order, a return when both are due would draw daily quests twice.
void StatsDataController::TriggerOnFocusChecks() {
    ResetWeeklyQuestsCheck();
    ResetDailyQuestsCheck();
    Player().UpdateAdTimerCheck();
}

// Gives a live reference into the player's statistics, so what a caller changes through it is
// changed there.
VenueStats& StatsDataController::VenueStatsForVenueIndex(int venueID) const {
    return Player().PlayerStats().VenueStatsForVenueIndex(venueID);
}

VenueStats& StatsDataController::BestGameStatsForVenueIndex(int venueID) const {
    return Player().PlayerStats().BestPerGameStatsForVenueIndex(venueID);
}

// Skill quests are judged on this one level, tally quests on the venue's running totals. The
// totals must therefore be updated before the tally check: with 95 counted so far and 8 more from
// this level, a quest that asks for 100 is met at 103, but would be missed at 95.
void StatsDataController::SetDayCompleted(int venueID, const GameStats& data) {
    CheckQuests(venueID, data, QuestType::Skill);
    BestGameStatsForVenueIndex(venueID).CompareBestCompleteGameStats(data);
    VenueStatsForVenueIndex(venueID).AddCompleteGameStats(data);
    CheckQuests(venueID, VenueStatsForVenueIndex(venueID), QuestType::Tally);
    Dailies().DailyStats().AddGameStats(data);
    CheckDailyQuests(Dailies().DailyStats());
}

// A level that was not completed leaves the best-game records alone and cannot finish a skill
// quest, but its counts still go towards tally and daily quests.
void StatsDataController::SetDayIncomplete(int venueID, const GameStats& data) {
    VenueStatsForVenueIndex(venueID).AddIncompleteGameStats(data);
    CheckQuests(venueID, VenueStatsForVenueIndex(venueID), QuestType::Tally);
    Dailies().DailyStats().AddIncompleteGameStats(data);
    CheckDailyQuests(Dailies().DailyStats());
}

const std::vector<VenueQuestData>& StatsDataController::VenueQuestsForVenue(int venueID) const {
    // The venue ID is used directly as an index, which relies on the order that
    // StatsDataService::Check requires. An ID beyond the list throws.
    return Service()._venueQuest.at(venueID)->quests;
}

QuestStatus StatsDataController::StatusForVenueQuest(int venueID, int saveKey) const {
    return Player().SaveData().StatusForVenueQuest(venueID, saveKey);
}

// A quest is open once the venue's furthest completed level reaches its requirement and while it
// is Unfinished. Completing it closes it, so its analytics event is not sent again by a later
// check. Saving is left to the caller.
void StatsDataController::CheckQuests(int venueID, const GameStats& stats, QuestType questType) {
    const int furthestLevel = VenueDataController::Get().FurthestLevelCompleted(venueID);
    for (const VenueQuestData& quest : VenueQuestsForVenue(venueID)) {
        const bool isOpen = quest.levelRequirement <= furthestLevel &&
                            StatusForVenueQuest(venueID, quest.saveKey) == QuestStatus::Unfinished;
        if (quest.questType == questType && isOpen && quest.CheckCompletion(stats)) {
            Player().SaveData().SetVenueQuestStatus(venueID, quest.saveKey, QuestStatus::Completed);
            AnalyticsController::Get().TriggerQuestCompleted(venueID, quest.saveKey, GetTimePlayedInSeconds());
        }
    }
    // Runs even when this call completed nothing, so a report that is still due goes out at the
    // next check.
    ReportVenueQuestsIfCompleted(venueID);
}

void StatsDataController::ReportVenueQuestsIfCompleted(int venueID) {
    constexpr auto Tracker = Constants::AnalyticsTrackerIndex::QuestsCompleted;
    auto& venues = VenueDataController::Get();
    // Claimed quests count as finished too. For an empty list any_of is false, so a venue without
    // quests passes this test.
    const auto isUnfinished = [&](const VenueQuestData& quest) {
        return StatusForVenueQuest(venueID, quest.saveKey) == QuestStatus::Unfinished;
    };
    if (!venues.ShouldReportAnalytics(venueID, Tracker) ||
        std::ranges::any_of(VenueQuestsForVenue(venueID), isUnfinished))
        return;

    AnalyticsController::Get().TriggerVenueQuestsCompleted(venueID, GetTimePlayedInSeconds());
    venues.SetAnalyticsReported(venueID, Tracker);
    venues.ReportAnalyticsTotal(venueID);
}

void StatsDataController::CheckVenueQuestTotals(int venueID) {
    CheckQuests(venueID, VenueStatsForVenueIndex(venueID), QuestType::Tally);
    Player().Save(SaveDataType::AlwaysLocal);
}

void StatsDataController::ClaimQuestsRewards(int venueID, const VenueQuestData& quest, Vec2 buttonPos) {
    // Stops a repeated press, since the first claim has already moved the quest on to Claimed.
    if (StatusForVenueQuest(venueID, quest.saveKey) != QuestStatus::Completed) return;

    Player().SaveData().SetVenueQuestStatus(venueID, quest.saveKey, QuestStatus::Claimed);
    // The reward is paid before ForceAnimateResources goes out, because the header then counts up
    // what was earned since its snapshot.
    Player().EarnReward(venueID, quest.reward, false);
    MessageBroker::Publish<ClaimedVenueQuest>();
    MessageBroker::Publish(ForceAnimateResources{.overridePos = true, .pos = buttonPos, .includeXP = true});
    Player().Save(SaveDataType::AlwaysLocal);
}

// The pruning happens on every access, so quests dropped from the table disappear from the save
// before DailyQuestDataForSaveID is asked for their data.
FW2DailyQuest& StatsDataController::Dailies() {
    FW2DailyQuest& dailies = Player().DailyQuest();
    for (const std::uint16_t saveKey : dailies.GetActiveDailies()) {
        if (!Service()._dailyQuestList->GetDailyQuestDataForSaveID(saveKey)) dailies.RemoveDaily(saveKey);
    }
    return dailies;
}

const DailyQuestData& StatsDataController::DailyQuestDataForSaveID(int saveID) const {
    return Expect(Service()._dailyQuestList->GetDailyQuestDataForSaveID(saveID), "daily quest");
}

int StatsDataController::CurrentValueForDailyQuest(int saveID) const {
    return Dailies().DailyQuestDict().ValueOr(SavedKey(saveID)).Value();
}

QuestStatus StatsDataController::StatusForDailyQuest(int saveID) const {
    return Dailies().DailyQuestDict().ValueOr(SavedKey(saveID)).Status();
}

void StatsDataController::SetDailyQuestStatus(int saveKey, QuestStatus status) {
    Dailies().SetStatusForQuest(SavedKey(saveKey), status);
}

// Loops over a copy of the entries, so writing values and statuses to the save does not disturb
// the loop. Quests already Completed or Claimed are skipped and keep the value they finished with.
void StatsDataController::CheckDailyQuests(const DailyStats& dailyData) {
    for (const FW2DailyQuestEntry& entry : GetDailyQuests()) {
        if (entry.Status() != QuestStatus::Unfinished) continue;
        const DailyQuestData& quest = DailyQuestDataForSaveID(entry.Key());
        const int progress = quest.GetQuestValue(dailyData);
        // Progress is stored even when the quest is not met yet, so that CurrentValueForDailyQuest
        // can report it.
        Dailies().SetValueForQuest(entry.Key(), progress);
        if (quest.IsMetBy(progress)) SetDailyQuestStatus(entry.Key(), QuestStatus::Completed);
    }
}

void StatsDataController::ClaimDailyQuestsRewards(const DailyQuestData& quest, Vec2 buttonPosition) {
    if (StatusForDailyQuest(quest.saveKey) != QuestStatus::Completed) return;

    SetDailyQuestStatus(quest.saveKey, QuestStatus::Claimed);
    EarnDailyQuestReward(quest.reward);
    MessageBroker::Publish(ClaimedDailyQuest{quest.reward.ExperiencePoints(), buttonPosition});
    Player().Save(SaveDataType::AlwaysLocal);
}

// A daily quest's experience points go to the weekly chests, not to the player's experience.
void StatsDataController::EarnDailyQuestReward(const ResourceReward& reward) {
    if (reward.ExperiencePoints() > 0) EarnWeeklyPoints(reward.ExperiencePoints());
    if (reward.Coins() > 0) Player().EarnCoins(reward.Coins());
}

void StatsDataController::StartNewDay() {
    FW2DailyQuest& dailies = Dailies();
    // Taken before ClearDailies empties the list, because the draw is given the previous quests as
    // well as the player's level.
    const auto previous = dailies.GetActiveDailies();
    dailies.ClearDailies();
    dailies.SetDailyIDs(
        Service()._dailyQuestList->RandomDailyQuests(previous, Player().CurrentPlayerLevelInfo().CurrentLevel()));
    dailies.RefreshDailyUpdateTime(TrustedNow());
    Player().Save(SaveDataType::AlwaysLocal);
}

// With no quests held, a new set is drawn at once instead of waiting for the day to turn.
void StatsDataController::ResetDailyQuestsCheck() {
    const bool hasNone = Dailies().DailyQuestDict().empty();
    if (hasNone) Log::Info("Daily quest has been cleared by something... rewarding new quests...");
    if (hasNone || Dailies().ShouldRefreshDailyQuests(TrustedNow())) StartNewDay();
}

void StatsDataController::ForceResetDailyQuest() {
    Log::Info("Force Reset Data Check");
    StartNewDay();
}

// Needs no save of its own, as StartNewDay saves at the end. The weekly time is stamped before
// that, so the save includes it.
void StatsDataController::ResetWeeklyQuestsCheck() {
    if (!Dailies().ShouldRefreshWeeklyQuests(TrustedNow())) return;
    Dailies().ClearWeekly();
    Dailies().RefreshWeeklyUpdateTime(TrustedNow());
    StartNewDay();
}

int StatsDataController::WeeklyChestCount() const {
    return static_cast<int>(Service()._weeklyChestList->items.size());
}

const WeeklyChestData& StatsDataController::WeeklyChestDataForIndex(int index) const {
    return Service()._weeklyChestList->items.at(index);
}

bool StatsDataController::HasWeeklyChestClaimable() const {
    int threshold = 0;
    for (int index = 0; index < WeeklyChestCount(); ++index) {
        // Each chest's questPoints is the step from the chest before it, so the thresholds add up:
        // chests of 10, 20 and 30 points open at 10, 30 and 60. With 35 points the first two are
        // within reach.
        threshold += WeeklyChestDataForIndex(index).questPoints;
        if (CurrentWeeklyPoints() >= threshold && !WeeklyChestIsCollected(index)) return true;
    }
    return false;
}

const LoginBonusRewardList& StatsDataController::ActiveList() const {
    return *Service()._loginDefaultRotation;
}

int StatsDataController::GetNextClaimableRewardIndex() const {
    const int index = Player().SaveData().GetNextClaimableRewardIndex();
    // A saved index past the end of the rotation starts again at 0, for instance 7 in a list of 7.
    return index < ActiveList().GetRewardCount() ? index : 0;
}

// One gap after the last claim the next reward opens, and two gaps after it the streak lapses, so
// the player has one gap in which to claim.
bool StatsDataController::CanClaimLoginReward() const {
    return TrustedNow() >= Player().SaveData().GetLastLoginRewardClaimDate().AddHours(Constants::DAILY_HOURS_GAP);
}

DateTime StatsDataController::NextLoginRewardResetDate() const {
    return Player().SaveData().GetLastLoginRewardClaimDate().AddHours(2 * Constants::DAILY_HOURS_GAP);
}

bool StatsDataController::ShouldResetLoginReward() const {
    return TrustedNow() >= NextLoginRewardResetDate();
}

void StatsDataController::CheckIfExpiredLoginReward() {
    if (!ShouldResetLoginReward()) return;
    Log::Info("Resetting Daily since you missed a day");
    Player().SaveData().ResetLoginReward();
    // Dating the last claim exactly one gap back makes CanClaimLoginReward true at once, while the
    // next lapse is still a full gap away.
    Player().SetLoginRewardClaimDate(TrustedNow().AddHours(-Constants::DAILY_HOURS_GAP));
}

void StatsDataController::ClaimLoginReward() {
    // With 7 rewards, claiming index 6 moves on to (6 + 1) % 7 = 0. The rotation must not be
    // empty, as the remainder by 0 is undefined. A caller that needs the index of the claimed
    // reward has to read it before this call.
    Player().SetRewardIndex((GetNextClaimableRewardIndex() + 1) % ActiveList().GetRewardCount());
    Player().SetLoginRewardClaimDate(TrustedNow());
}

}  // namespace Fizzwick2
