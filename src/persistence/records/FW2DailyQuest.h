#pragma once

#include "gamedata/quests/QuestTypes.h"
#include "persistence/records/SavedDate.h"
#include "persistence/records/SavedLists.h"
#include "persistence/statistics/DailyStats.h"

namespace Fizzwick2 {

/// The state of one daily quest.
class DQValue {
public:
    QuestStatus Status() const { return QuestStatus{_status}; }
    void SetStatus(QuestStatus status) { _status = static_cast<uint8_t>(status); }
    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }

private:
    uint8_t _status = 0;
    int32_t _value = 0;

    REFLECT_RECORD(DQValue, _status, _value)
};

/// A copy of one daily quest's id, status and progress.
class FW2DailyQuestEntry {
public:
    FW2DailyQuestEntry() = default;
    FW2DailyQuestEntry(uint16_t key, QuestStatus status, int value) : _key(key), _sts(status), _value(value) {}

    uint16_t Key() const { return _key; }
    QuestStatus Status() const { return _sts; }
    int Value() const { return _value; }
    void SetKey(uint16_t key) { _key = key; }
    void SetStatus(QuestStatus status) { _sts = status; }
    void SetValue(int value) { _value = value; }

private:
    uint16_t _key = 0;
    QuestStatus _sts = QuestStatus::Unfinished;
    int _value = 0;
};

/// Today's quests with the statistics that they are judged on, and this week's points and chests.
class FW2DailyQuest final : public BaseSaveable {
public:
    /// A new record is due for its daily refresh.
    FW2DailyQuest();

    const OrderedMap<uint16_t, DQValue>& DailyQuestDict() const { return _dqDict; }
    std::vector<uint16_t> GetActiveDailies() const;
    std::vector<FW2DailyQuestEntry> GetDailyEntries() const;
    /// Makes these quests active as well; one that already is keeps its progress.
    void SetDailyIDs(const std::vector<uint16_t>& ids);
    /// Asking about a quest makes it active.
    int GetValueForQuest(uint16_t id) { return _dqDict[id].Value(); }
    QuestStatus GetStatusForQuest(uint16_t id) { return _dqDict[id].Status(); }
    /// The quest must be active.
    void SetValueForQuest(uint16_t id, int value) { _dqDict.at(id).SetValue(value); }
    void SetStatusForQuest(uint16_t id, QuestStatus status) { _dqDict.at(id).SetStatus(status); }

    Fizzwick2::DailyStats& DailyStats() { return _cds; }
    const Fizzwick2::DailyStats& DailyStats() const { return _cds; }
    void RemoveDaily(uint16_t id) { _dqDict.erase(id); }
    void ClearDailies();

    int WeeklyPoints() const { return _wp; }
    void EarnWeeklyPoints(int points) { _wp = static_cast<uint16_t>(_wp + points); }
    bool WeeklyChestIsCollected(int index) { return GrowingAt(_cs, index) == 1; }
    void SetWeeklyChestCollected(int index, bool collected) { GrowingAt(_cs, index) = collected; }
    void ClearWeekly();

    DateTime LastDailyUpdateDate() const { return SavedDate::ToLocalTime(_ldud); }
    DateTime LastWeeklyUpdateDate() const { return SavedDate::ToLocalTime(_lwud); }
    /// These store the start of the game day, or week, in which `time` lies.
    void RefreshDailyUpdateTime(DateTime time) { _ldud = SavedDate::ToText(SavedDate::DailyResetPoint(time)); }
    void RefreshWeeklyUpdateTime(DateTime time) { _lwud = SavedDate::ToText(SavedDate::WeeklyResetPoint(time)); }
    bool ShouldRefreshDailyQuests(DateTime time) const;
    bool ShouldRefreshWeeklyQuests(DateTime time) const;

    void OnPostDeserialize() override;

private:
    void RepairDates();

    OrderedMap<uint16_t, DQValue> _dqDict;
    Fizzwick2::DailyStats _cds;
    uint16_t _wp = 0;
    std::vector<uint8_t> _cs;
    std::string _ldud;
    std::string _lwud;

    REFLECT_RECORD(FW2DailyQuest, _dqDict, _cds, _wp, _cs, _ldud, _lwud)
};

}  // namespace Fizzwick2
