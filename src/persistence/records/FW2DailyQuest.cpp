/*
 * Keeps the set of active daily quests and decides when daily and weekly quests are due for
 * renewal. The update dates are stored as reset points, and the refresh checks compare a given
 * time with them. Construction and loading both finish by repairing those dates, which the checks
 * rely on.
 */
#include "persistence/records/FW2DailyQuest.h"

#include "engine/core/Clock.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {

FW2DailyQuest::FW2DailyQuest() {
    RepairDates();
}

std::vector<uint16_t> FW2DailyQuest::GetActiveDailies() const {
    std::vector<uint16_t> ids;
    for (const auto& [id, quest] : _dqDict) ids.push_back(id);
    return ids;
}

std::vector<FW2DailyQuestEntry> FW2DailyQuest::GetDailyEntries() const {
    std::vector<FW2DailyQuestEntry> entries;
    for (const auto& [id, quest] : _dqDict) entries.emplace_back(id, quest.Status(), quest.Value());
    return entries;
}

void FW2DailyQuest::SetDailyIDs(const std::vector<uint16_t>& ids) {
    // An id that occurs twice is added once, because the second pass finds it present.
    for (const uint16_t id : ids)
        if (!_dqDict.contains(id)) _dqDict[id] = {};
}

void FW2DailyQuest::ClearDailies() {
    _dqDict.clear();
    _cds = {};
}

void FW2DailyQuest::ClearWeekly() {
    _wp = 0;
    _cs.clear();
}

bool FW2DailyQuest::ShouldRefreshDailyQuests(DateTime time) const {
    // Hours count from the stored reset point, not from the moment of the last refresh; exactly
    // the gap is enough.
    return (time - LastDailyUpdateDate()).TotalHours() >= Constants::DAILY_HOURS_GAP;
}

bool FW2DailyQuest::ShouldRefreshWeeklyQuests(DateTime time) const {
    return (time - LastWeeklyUpdateDate()).TotalHours() >= Constants::WEEKLY_HOURS_GAP;
}

void FW2DailyQuest::OnPostDeserialize() {
    for (auto& [id, quest] : _dqDict) quest.SetValue(NonNegative(quest.Value()));
    RepairDates();
}

void FW2DailyQuest::RepairDates() {
    // One hour more than the daily gap, so a fallback daily date is due at once. The weekly date
    // starts from the same moment.
    const DateTime overADayAgo = Clock::Now().AddHours(-(Constants::DAILY_HOURS_GAP + 1));
    SavedDate::Repair(_ldud, SavedDate::DailyResetPoint(overADayAgo));
    SavedDate::Repair(_lwud, SavedDate::WeeklyResetPoint(overADayAgo));
}

}  // namespace Fizzwick2
