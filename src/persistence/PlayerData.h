#pragma once

#include <deque>

#include "persistence/PlayFabData.h"
#include "persistence/records/FW2DailyValues.h"
#include "persistence/records/FW2LocalSettings.h"
#include "persistence/records/FW2PatronSaveData.h"
#include "persistence/records/FW2PlayerInfo.h"
#include "persistence/records/FW2Resources.h"
#include "persistence/records/FW2Snapshot.h"
#include "persistence/records/FW2Tutorial.h"
#include "persistence/records/FW2VenueSaveData.h"
#include "persistence/statistics/FW2Stats.h"

namespace Fizzwick2 {

/// The player's whole save. Nothing here publishes or saves; callers change it and then ask for a save.
/// Asking about a patron, venue, item or worker that it does not hold yet adds one with its defaults.
/// A reference to a section is good until the next reset, load or sync: do not keep one across frames.
class PlayerData final : public PlayFabData {
public:
    /// A new game.
    PlayerData();
    /// Starts the game afresh, for the same accounts.
    void ResetData();
    /// Whether the player has played a level here, or earned, bought, claimed or unlocked anything, as a new game has
    /// not. What the game keeps by itself (times, the time played, daily allowances, quests drawn, what was seen,
    /// the tutorials shown, the profile and the settings) does not count.
    bool HoldsProgress() const override;

    FW2PlayerInfo& PlayerInfo() { return _playerInfo; }
    const FW2PlayerInfo& PlayerInfo() const { return _playerInfo; }
    FW2Resources& Resources() { return _resources; }
    const FW2Resources& Resources() const { return _resources; }
    FW2Stats& PlayerStats() { return _playerStats; }
    FW2LocalSettings& LocalSettings() { return _localSettings; }
    FW2DailyValues& DailyValues() { return _dvs; }
    FW2DailyQuest& DailyQuest() { return _dvs.DailyQuest(); }
    FW2Snapshot& SnapShot() { return _ssi; }
    FW2Tutorial& PlayerTutorialData() { return _tut; }
    const OrderedMap<std::string, FW2PatronSaveData>& PatronSaveList() const { return _patronSaveDict; }

    // The backend's copy.
    UserDataSections GetUserData() const override;
    /// With the local settings, which are never uploaded.
    UserDataSections GetFullUserData() const;
    [[nodiscard]] bool IngestUserData(const UserDataSections& userData) override;
    /// Every saved member as one JSON object, with the resources unmasked. For tools and tests.
    std::string ToInspectionJson() const;

    // Patrons.
    void UnlockPatron(const std::string& key);
    bool PatronUnlocked(const std::string& key) { return Patron(key).Level() != 0; }
    std::vector<std::string> GetUnlockedPatrons() const;
    void LevelUpPatron(const std::string& key, int increment = 1);
    bool PatronIsMaxLevel(const std::string& key) { return Patron(key).Level() >= Constants::MAX_PATRON_LEVEL; }
    void GachablePatron(const std::string& key, bool gachable) { Patron(key).SetGachable(gachable); }
    bool PatronIsGachable(const std::string& key) { return Patron(key).Gachable(); }
    void EarnPatronTokens(const std::string& key, int tokens);
    void SpendPatronTokens(const std::string& key, int tokens) { EarnPatronTokens(key, -tokens); }
    void SetPatronSeen(const std::string& key) { Patron(key).SetIsSeen(true); }
    PatronLevelInfo PatronInfo(const std::string& key);

    // Rewards that wait to be shown. The queues are handed out as copies.
    void AddToChestRewardQueue(ChestRewardQueueItem item) { _playerInfo.AddChestReward(item); }
    bool HasChestRewardsQueued() const { return _playerInfo.HasChestToReward(); }
    std::vector<ChestRewardQueueItem> ChestRewardQueue() const { return _playerInfo.ChestRewardQueue(); }
    void RemoveFirstChestReward() { _playerInfo.RemoveFirstChestReward(); }
    void ClearChestQueue() { _playerInfo.ClearChestQueue(); }
    void AddToPatronRewardQueue(const std::string& key) { _playerInfo.AddPatronReward(key); }
    bool HasPatronRewardsQueued() const { return _playerInfo.HasPatronToReward(); }
    std::vector<std::string> PatronRewardQueue() const { return _playerInfo.PatronRewardQueue(); }
    void ClearPatronQueue() { _playerInfo.ClearPatronQueue(); }
    void AddToWorkerUnlockQueue(int workerIndex) { Workers().QueueWorkerUnlock(workerIndex); }
    bool HasWorkerUnlockQueued() const { return _playerInfo.WorkersInfo().HasWorkerQueued(); }
    std::vector<uint16_t> WorkerUnlockQueue() const { return _playerInfo.WorkersInfo().WorkerUnlockQueue(); }
    void ClearWorkerUnlockQueue() { Workers().ClearWorkerQueue(); }

    // Workers and the profile.
    bool WorkerIsSeen(int index) { return Workers().WorkerIsSeen(index); }
    void SetWorkerSeen(int index) { Workers().SetWorkerSeen(index); }
    uint64_t GetWorkerExp(int index) { return Workers().GetWorkerExp(index); }
    void EarnWorkerExp(int index, uint64_t exp) { Workers().EarnWorkerExp(index, exp); }
    void EarnSpecialAvatar(AvatarIndex avatar) { _playerInfo.EarnSpecialAvatar(avatar); }
    std::set<AvatarIndex> EarnedSpecialSet() const { return _playerInfo.SpecialAvatarSet(); }
    AvatarIndex GetSelectedAvatarIcon() const { return _playerInfo.CurrentIcon(); }
    void SetAvatarIcon(AvatarIndex avatar) { _playerInfo.SetCurrentIcon(avatar); }
    int GetInappWeight() const { return _playerInfo.InAppWeight(); }
    void EarnInappWeight(int increment) { _playerInfo.SetInAppWeight(int64_t{GetInappWeight()} + increment); }

    // Venues.
    FW2VenueSaveData& VenueSaveDataForIndex(int index);
    /// The highest index of an unlocked venue.
    int FurthestVenueCompleted() const;
    int GetVenueLevel(int venue) { return Venue(venue).VenueLevel(); }
    uint64_t GetVenueTotalExp(int venue) { return Venue(venue).TotalExperience(); }
    int GetLevelStars(int venue, int level) { return Venue(venue).GetLevelStars(level); }
    void SetLevelStars(int venue, int level, int stars) { Venue(venue).SetLevelStars(level, stars); }
    bool ChallengeIsCompleted(int venue, int challenge) { return Venue(venue).ChallengeIsCompleted(challenge); }
    void CompleteChallenge(int venue, int challenge) { Venue(venue).CompleteChallenge(challenge); }
    int GetHighestLevelPlayed(int venue) { return Venue(venue).HighestLevelPlayed(); }
    void SetHighestLevelPlayed(int venue, int level) { Venue(venue).SetHighestLevelPlayed(level); }
    double GetClassicHighScore(int venue) { return Venue(venue).ClassicHighScore(); }
    void SetClassicHighScore(int venue, double score) { Venue(venue).SetClassicHighScore(score); }
    double GetEndlessHighScore(int venue) { return Venue(venue).EndlessHighScore(); }
    void SetEndlessHighScore(int venue, double score) { Venue(venue).SetEndlessHighScore(score); }
    QuestStatus StatusForVenueQuest(int venue, int index) { return Venue(venue).StatusForQuest(index); }
    void SetVenueQuestStatus(int venue, int index, QuestStatus status) {
        Venue(venue).SetVenueQuestStatus(index, status);
    }
    int GetAppetizerForVenue(int venue) { return Venue(venue).AppetizerCount(); }
    void EarnAppetizerForVenue(int venue, int count);
    void UseAppetizerForVenue(int venue, int count) { EarnAppetizerForVenue(venue, -count); }
    bool ShouldReportAnalytics(int venue, Constants::AnalyticsTrackerIndex tracker) {
        return Venue(venue).ShouldReportAnalytics(tracker);
    }
    void SetAnalyticsReported(int venue, Constants::AnalyticsTrackerIndex tracker) {
        Venue(venue).SetAnalyticsReported(tracker);
    }

    // Shop items and furnishings.
    int GetShopItemLevel(SaveItemID id) { return Venue(id.venueID).GetShopItemLevel(id.saveIndex); }
    void SetShopItemLevel(SaveItemID id, int level) { Venue(id.venueID).SetShopItemLevel(id.saveIndex, level); }
    bool IsNewShopItem(SaveItemID id) { return Venue(id.venueID).IsNewShopItem(id.saveIndex); }
    void SetSeenShopItem(SaveItemID id) { Venue(id.venueID).SetSeenShopItem(id.saveIndex); }
    int GetTotalShopItemLevels(int venue) { return Venue(venue).GetTotalShopItemLevels(); }
    int GetFurnishingLevel(SaveItemID id) { return Venue(id.venueID).GetFurnishingLevel(id.saveIndex); }
    void SetFurnishingLevel(SaveItemID id, int level) { Venue(id.venueID).SetFurnishingLevel(id.saveIndex, level); }
    bool IsNewFurnishing(SaveItemID id) { return Venue(id.venueID).IsNewFurnishing(id.saveIndex); }
    void SetSeenFurnishing(SaveItemID id) { Venue(id.venueID).SetSeenFurnishing(id.saveIndex); }
    int GetTotalFurnishingLevels(int venue) { return Venue(venue).GetTotalFurnishingLevels(); }

    // Collectors. Dates are local, the setters answer with the time they were given, and spans use the trusted clock.
    DateTime GetLastCollectDateForCollector(int venue, CollectorType type) {
        return Collector(venue, type).LastCollectDate();
    }
    DateTime SetLastCollectDateForCollector(int venue, CollectorType type, DateTime time);
    TimeSpan TimeSinceLastCollect(int venue, CollectorType type);
    Constants::BoostType GetLastBoostTypeForCollector(int venue, CollectorType type) {
        return Collector(venue, type).LastBoostType();
    }
    DateTime GetLastBoostDateForCollector(int venue, CollectorType type) {
        return Collector(venue, type).LastBoostDate();
    }
    DateTime SetLastBoostDateForCollector(int venue, CollectorType type, DateTime time, Constants::BoostType boostType);
    TimeSpan TimeSinceLastBoost(int venue, CollectorType type);

    // Mana, the login bonus and rewarded ads.
    DateTime LastManaDate() const { return _resources.LastManaDate(); }
    void SetLastManaDate(DateTime time) { _resources.SetLastManaDate(time); }
    DateTime GetLastLoginRewardClaimDate() const { return _dvs.LastLoginClaimDate(); }
    void SetLoginRewardClaimDate(DateTime time) { _dvs.RefreshLastClaimDate(time); }
    int GetNextClaimableRewardIndex() const { return _dvs.NextBonusRewardIndex(); }
    void SetRewardIndex(int value) { _dvs.SetNextBonusRewardIndex(value); }
    void ResetLoginReward() { SetRewardIndex(0); }
    bool ShouldUpdateAdTime(DateTime time) const;
    /// Begins the ad day in which `time` lies, with full allowances.
    void UpdateAdCounter(DateTime time);
    int RemainingRewardedAds(Constants::RewardedAdsLocation location) const {
        return _dvs.RewardedAdsForLocation(location);
    }
    void DidShowAd(Constants::RewardedAdsLocation location) { _dvs.DidWatchAdForLocation(location); }

private:
    void PostDeserialize() override;

    FW2PatronSaveData& Patron(const std::string& key);
    FW2VenueSaveData& Venue(int index) { return VenueSaveDataForIndex(index); }
    FW2CollectorData& Collector(int venue, CollectorType type);
    FW2WorkersInfo& Workers() { return _playerInfo.WorkersInfo(); }

    /// Not a vector, so that growing it leaves references to the other venues alone.
    std::deque<FW2VenueSaveData> _venueDataList;
    OrderedMap<std::string, FW2PatronSaveData> _patronSaveDict;
    FW2PlayerInfo _playerInfo;
    FW2Stats _playerStats;
    FW2LocalSettings _localSettings;
    FW2Resources _resources;
    FW2DailyValues _dvs;
    FW2Snapshot _ssi;
    FW2Tutorial _tut;

    REFLECT(PlayerData, PlayFabData, _venueDataList, _patronSaveDict, _playerInfo, _playerStats, _localSettings,
            _resources, _dvs, _ssi, _tut)
};

}  // namespace Fizzwick2
