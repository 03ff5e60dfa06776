#pragma once

#include "gamedata/quests/QuestTypes.h"
#include "persistence/records/FW2CollectorData.h"
#include "persistence/records/SavedLists.h"

namespace Fizzwick2 {

/// The player's progress in one venue.
class FW2VenueSaveData final : public BaseSaveable {
public:
    explicit FW2VenueSaveData(int venueIndex = 0);

    void SetVenueIndex(int venueIndex) { _vID = venueIndex; }
    bool IsUnlocked() const { return _iUL == 1; }
    void UnlockVenue() { _iUL = 1; }

    int VenueLevel() const { return _vLvl; }
    void VenueLevelUp() { ++_vLvl; }
    uint64_t TotalExperience() const { return _exp; }
    void EarnVenueExperience(int experience);

    /// Both hold worker save keys.
    const std::vector<std::string>& LastWorkersUsed() const { return _lwu; }
    void SetLastWorkersUsed(std::vector<std::string> keys) { _lwu = std::move(keys); }
    const std::vector<std::string>& SelectedWorkers() const { return _sw; }
    void SetSelectedWorkers(std::vector<std::string> keys) { _sw = std::move(keys); }

    /// Normal levels count from 0; one without stars is not completed.
    int GetLevelStars(int level) const { return _cLvl.at(level); }
    void SetLevelStars(int level, int stars) { _cLvl.at(level) = static_cast<uint8_t>(stars); }
    int GetTotalStars() const;
    /// How many levels in a row, from the first, are completed.
    int LatestLevelCompleted() const;
    /// -1 before the first.
    int HighestLevelPlayed() const { return _hlp; }
    void SetHighestLevelPlayed(int level) { _hlp = static_cast<int16_t>(level); }

    bool ChallengeIsCompleted(int index) const { return _cChal.at(index) == 1; }
    void CompleteChallenge(int index) { _cChal.at(index) = 1; }
    int GetTotalChallengesCompleted() const;

    /// Whether a level's reward was given. Here the challenges follow the normal levels.
    bool HasAwardedLevel(int level) const { return _cLvR.at(level) == 1; }
    void AwardLevel(int level) { _cLvR.at(level) = 1; }

    double EndlessHighScore() const { return _ehs; }
    void SetEndlessHighScore(double score) { _ehs = score; }
    double ClassicHighScore() const { return _chs; }
    void SetClassicHighScore(double score) { _chs = score; }

    int GetShopItemLevel(int index) { return GrowingAt(_sItms, index); }
    void SetShopItemLevel(int index, int level);
    int GetTotalShopItemLevels() const;
    bool IsNewShopItem(int index) { return GrowingAt(_nSItm, index, 1) == 1; }
    void SetSeenShopItem(int index) { GrowingAt(_nSItm, index, 1) = 0; }

    int GetFurnishingLevel(int index) { return GrowingAt(_furns, index); }
    void SetFurnishingLevel(int index, int level) { GrowingAt(_furns, index) = static_cast<uint8_t>(level); }
    int GetTotalFurnishingLevels() const;
    bool IsNewFurnishing(int index) { return GrowingAt(_nFurn, index, 1) == 1; }
    void SetSeenFurnishing(int index) { GrowingAt(_nFurn, index, 1) = 0; }

    const std::vector<int32_t>& VenueSaveQuest() const { return _vqs; }
    QuestStatus StatusForQuest(int index) { return QuestStatus{GrowingAt(_vqs, index)}; }
    void SetVenueQuestStatus(int index, QuestStatus status) { GrowingAt(_vqs, index) = static_cast<int32_t>(status); }

    int AppetizerCount() const { return _apc; }
    void SetAppetizerCount(int64_t count) { _apc = ClampTo16Bits(count, Constants::MAX_APPETIZER_COUNT); }

    /// Null for `CollectorType::None`; every venue has the other three.
    FW2CollectorData* DataForCollectorType(CollectorType type);

    bool ShouldReportAnalytics(Constants::AnalyticsTrackerIndex tracker) const {
        return (_anT & static_cast<uint32_t>(tracker)) == 0;
    }
    void SetAnalyticsReported(Constants::AnalyticsTrackerIndex tracker) { _anT |= static_cast<uint32_t>(tracker); }

    /// Whether the player has done anything here: played a level, earned experience, or bought, won or chosen anything.
    /// What the venue keeps by itself, such as its collectors' times and what was seen, does not count.
    bool HoldsProgress() const;

    void OnPostDeserialize() override;

private:
    void AddMissingEntries();
    /// Damage to the file may leave any number in a count. Each comes back into its range without making up progress.
    void KeepCountsInRange();
    void KeepStarsInRange();

    int32_t _vID;
    uint8_t _iUL = 0;
    uint16_t _vLvl = Constants::MIN_VENUE_LEVEL;
    uint64_t _exp = 0;
    std::vector<std::string> _lwu;
    std::vector<std::string> _sw;
    std::vector<uint8_t> _cLvR;
    std::vector<uint8_t> _cLvl;
    std::vector<uint8_t> _cChal;
    std::vector<uint8_t> _sItms;
    std::vector<uint8_t> _nSItm;
    std::vector<uint8_t> _furns;
    std::vector<uint8_t> _nFurn;
    std::vector<int32_t> _vqs;
    uint16_t _apc = 0;
    std::vector<FW2CollectorData> _col;
    double _ehs = 0;
    double _chs = 0;
    int16_t _hlp = -1;
    uint32_t _anT = 0;

    REFLECT_RECORD(FW2VenueSaveData, _vID, _iUL, _vLvl, _exp, _lwu, _sw, _cLvR, _cLvl, _cChal, _sItms, _nSItm, _furns,
                   _nFurn, _vqs, _apc, _col, _ehs, _chs, _hlp, _anT)
};

/// The progress of one venue quest. No save holds one at present.
class FW2VenueQuestSave {
public:
    explicit FW2VenueQuestSave(uint16_t key = 0, float value = 0) : _key(key), _value(value) {}

    uint16_t Key() const { return _key; }
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }

private:
    uint16_t _key;
    float _value;

    REFLECT_RECORD(FW2VenueQuestSave, _key, _value)
};

}  // namespace Fizzwick2
