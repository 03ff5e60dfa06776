/*
 * Holds the rules of the player's save that go beyond passing a call to one section: starting
 * afresh, repairing a loaded save, judging progress, and looking up patrons, venues and
 * collectors. Patron and VenueSaveDataForIndex create what is missing, and most other methods go
 * through them, so even a question can add an entry. HoldsProgress must therefore judge entries by
 * their content and not by their presence.
 */
#include "persistence/PlayerData.h"

#include "online/TimeCheatPreventionController.h"

namespace Fizzwick2 {
namespace {

// ResetData unlocks these at level 1, and HoldsProgress takes that level as their starting point,
// so changing the list also changes which saves count as progress.
constexpr std::array StartingPatrons = {"bart", "nobu", "lynn", "tess", "othe", "luci"};

}  // namespace

PlayerData::PlayerData() {
    Log::Info("Initializing save data with default values");
    ResetData();
}

void PlayerData::ResetData() {
    _localSettings = {};
    _playerStats = {};
    _playerInfo = {};
    _venueDataList.clear();
    // The list has just been cleared, so this call also creates the first venue.
    Venue(0).UnlockVenue();
    _dvs = {};
    _tut = {};
    _ssi = {};
    _patronSaveDict.clear();
    for (const char* key : StartingPatrons) UnlockPatron(key);
    _resources = {};
}

bool PlayerData::HoldsProgress() const {
    const auto isStarting = [](const std::string& key) {
        return std::ranges::find(StartingPatrons, key) != StartingPatrons.end();
    };
    const bool patronsProgressed = std::ranges::any_of(_patronSaveDict, [&](const auto& entry) {
        const auto& [key, patron] = entry;
        // A starting patron at level 1 or another at level 0, both without tokens, shows no
        // progress. A starting patron at level 2 does, and so does another at level 1.
        return patron.Level() != (isStarting(key) ? 1 : 0) || patron.TokenCount() != 0;
    });
    return FurthestVenueCompleted() > 0 || std::ranges::any_of(_venueDataList, &FW2VenueSaveData::HoldsProgress) ||
           patronsProgressed || _playerInfo.HoldsProgress() || _resources.HoldsProgress() ||
           _dvs.NextBonusRewardIndex() != 0 || _dvs.DailyQuest().WeeklyPoints() != 0;
}

void PlayerData::PostDeserialize() {
    PlayFabData::PostDeserialize();
    int venueIndex = 0;
    for (FW2VenueSaveData& venue : _venueDataList) {
        // The index comes from the position in the list, and is set before the venue's own hook
        // runs.
        venue.SetVenueIndex(venueIndex++);
        venue.OnPostDeserialize();
    }
    // Nothing in the game unlocks the first venue, so a save that lost it could never be played again.
    Venue(0).UnlockVenue();
    for (auto& [key, patron] : _patronSaveDict) {
        patron.SetSaveKey(key);
        patron.OnPostDeserialize();
    }
    // A new section has to be added to this list, or its hook will not run after a load.
    const std::initializer_list<BaseSaveable*> sections{
        &_playerInfo, &_playerStats, &_localSettings, &_resources, &_dvs, &_tut, &_ssi};
    for (BaseSaveable* section : sections) section->OnPostDeserialize();
}

FW2PatronSaveData& PlayerData::Patron(const std::string& key) {
    // A new entry is told its key at once, because PatronInfo reports the key that the record
    // itself holds.
    if (!_patronSaveDict.contains(key)) _patronSaveDict[key].SetSaveKey(key);
    return _patronSaveDict[key];
}

void PlayerData::UnlockPatron(const std::string& key) {
    // A patron already at level 5 stays there; only a locked one is set to 1.
    if (!PatronUnlocked(key)) Patron(key).SetLevel(1);
}

std::vector<std::string> PlayerData::GetUnlockedPatrons() const {
    std::vector<std::string> keys;
    for (const auto& [key, patron] : _patronSaveDict)
        if (patron.Level() != 0) keys.push_back(key);
    return keys;
}

void PlayerData::LevelUpPatron(const std::string& key, int increment) {
    FW2PatronSaveData& patron = Patron(key);
    // The sum is made in 64 bits, so it cannot overflow before SetLevel receives it.
    patron.SetLevel(int64_t{patron.Level()} + increment);
}

void PlayerData::EarnPatronTokens(const std::string& key, int tokens) {
    FW2PatronSaveData& patron = Patron(key);
    // Spending arrives here as a negative count: 10 tokens less 3 is 10 + -3 = 7.
    patron.SetTokenCount(int64_t{patron.TokenCount()} + tokens);
}

PatronLevelInfo PlayerData::PatronInfo(const std::string& key) {
    const FW2PatronSaveData& patron = Patron(key);
    return {patron.SaveKey(), patron.Level(), patron.TokenCount(), patron.IsSeen()};
}

// Gaps are filled on the way: with one venue held, asking for index 2 adds venues 1 and 2, each
// built with its own position.
FW2VenueSaveData& PlayerData::VenueSaveDataForIndex(int index) {
    while (_venueDataList.size() <= SavedIndex(index))
        _venueDataList.emplace_back(static_cast<int>(_venueDataList.size()));
    return _venueDataList[index];
}

int PlayerData::FurthestVenueCompleted() const {
    // The size is cast before the subtraction, so an empty list starts at -1 and the answer is 0.
    // With venues 0 and 2 unlocked the answer is 2, even if 1 is locked.
    for (int index = static_cast<int>(_venueDataList.size()) - 1; index > 0; --index)
        if (_venueDataList[index].IsUnlocked()) return index;
    return 0;
}

void PlayerData::EarnAppetizerForVenue(int venue, int count) {
    Venue(venue).SetAppetizerCount(int64_t{GetAppetizerForVenue(venue)} + count);
}

FW2CollectorData& PlayerData::Collector(int venue, CollectorType type) {
    FW2CollectorData* collector = Venue(venue).DataForCollectorType(type);
    Assertion::AssertNotNull(collector, "The collector");
    return *collector;
}

DateTime PlayerData::SetLastCollectDateForCollector(int venue, CollectorType type, DateTime time) {
    Collector(venue, type).SetLastCollectDate(time);
    return time;
}

DateTime PlayerData::SetLastBoostDateForCollector(int venue, CollectorType type, DateTime time,
                                                  Constants::BoostType boostType) {
    FW2CollectorData& collector = Collector(venue, type);
    collector.SetLastBoostType(boostType);
    collector.SetLastBoostDate(time);
    return time;
}

TimeSpan PlayerData::TimeSinceLastCollect(int venue, CollectorType type) {
    return TimeCheatPreventionController::Get().GetAdjustedTime() - GetLastCollectDateForCollector(venue, type);
}

TimeSpan PlayerData::TimeSinceLastBoost(int venue, CollectorType type) {
    return TimeCheatPreventionController::Get().GetAdjustedTime() - GetLastBoostDateForCollector(venue, type);
}

bool PlayerData::ShouldUpdateAdTime(DateTime time) const {
    // Measures elapsed time, fractions of an hour included, and not a change of calendar day. A
    // `time` before the last reset gives a negative span.
    return (time - _dvs.LastAdResetDate()).TotalHours() >= Constants::DAILY_HOURS_GAP;
}

void PlayerData::UpdateAdCounter(DateTime time) {
    _dvs.RefreshLastAdDate(time);
    _dvs.ResetRewardedAdValues();
}

}  // namespace Fizzwick2
