#pragma once

#include "framework/services/DataController.h"
#include "gamedata/common/Resources.h"
#include "persistence/PlayerData.h"
#include "persistence/PlayerDataSignals.h"

namespace Fizzwick2 {

class PlayerDataService;

enum class SaveDataType {
    /// A small change: the file is written a little later.
    SoftData,
    /// The file is written now, and the backend's copy a little later.
    AlwaysLocal,
    /// Both are written now.
    AlwaysOnline,
};

/// The one way to read and change the player's save. Signals are published before a change returns. Nothing saves by
/// itself unless it says so: call `Save` afterwards.
class PlayerDataController : public ControllerOf<PlayerDataController, PlayerDataService> {
public:
    bool HasLoadedSave() const;
    /// Whether start-up has got far enough for saves to be queued. Handlers of focus and pause ask this first.
    bool IsInitialized() const;
    /// Throws before the save is loaded.
    PlayerData& SaveData() const;
    FW2DailyQuest& DailyQuest() const { return SaveData().DailyQuest(); }
    FW2DailyValues& DailyValues() const { return SaveData().DailyValues(); }
    FW2Stats& PlayerStats() const { return SaveData().PlayerStats(); }
    FW2Tutorial& PlayerTutorialData() const { return SaveData().PlayerTutorialData(); }

    void Save(SaveDataType saveType);
    /// Starts the game afresh, saves, and tells every service and display.
    void ResetData();

    // Resources. Every result is kept within the resource's range, so overspending leaves 0 and logs an error: ask
    // CanAfford first.
    int Coins() const { return Wallet().Coins(); }
    int Premium() const { return Wallet().Premium(); }
    int Mana() const { return Wallet().Mana(); }
    int CoinDoubler() const { return Wallet().CoinDoubler(); }
    void EarnCoins(int amount);
    void EarnPremium(int amount);
    void EarnMana(int amount, bool isInstant = false);
    void EarnCoinDoubler(int amount);
    void EarnResources(ResourceValues values);
    void EarnReward(int venueID, const ResourceReward& reward, bool inMainMenu);
    void SpendCoins(int amount);
    void SpendPremium(int amount);
    void SpendMana(int amount);
    void SpendCoinDoubler(int amount);
    /// Unlike `SpendMana`, this leaves the mana timer alone.
    void Spend(ResourceValues cost);
    bool CanAffordCoins(int amount) const { return Coins() >= amount; }
    bool CanAffordPremium(int amount) const { return Premium() >= amount; }
    bool CanAffordMana(int amount) const { return Mana() >= amount; }
    bool CanAfford(ResourceValues cost) const;
    /// Whether that many more gems stay below the cap.
    bool CanPurchasePremium(int amount) const { return amount < Constants::MAX_PREMIUM_COUNT - Premium(); }
    int LuckFactor() const { return Wallet().LuckFactor(); }
    void SetLuckFactor(int luck) { Wallet().SetLuckFactor(luck); }
    int GetChestCount(ChestType type) const { return Wallet().GetChestCount(type); }
    void EarnChests(ChestType type, int count) { Wallet().EarnChest(type, count); }
    void SpendChests(ChestType type, int count);
    int InappWeight() const { return SaveData().GetInappWeight(); }
    void EarnInappWeight(int increment) { SaveData().EarnInappWeight(increment); }

    // Rewards from the studio's other games. A reward that the backend grants again is not credited again.
    bool HasRedeemedReward(std::string_view titleID, std::string_view rewardID) const {
        return Info().HasRedeemedReward(titleID, rewardID);
    }
    /// Credits the coins and gems of a reward that the backend has redeemed, unless the save holds that reward already.
    void EarnRedeemedReward(std::string_view titleID, std::string_view rewardID, ResourceValues values);

    // Experience. Levels count from 1.
    LevelExpInfo CurrentPlayerLevelInfo() const { return GetPlayerLevelByExperience(Info().TotalExperience()); }
    LevelExpInfo GetPlayerLevelByExperience(uint64_t experience) const;
    /// Pays the reward of every level reached. Experience beyond the last level is dropped.
    void EarnExperience(uint64_t experience, bool inMainMenu);
    int GetMaxManaCapacity() const;
    /// What reaching `level` grants.
    ResourceValues RewardForPlayerLevel(int level) const;
    bool HasProgressAvatarIndexReward(int level) const;
    bool HasTitleReward(int level) const;
    /// These two take a row of the level table, where row 0 is level 1, and answer with the latest reward up to it.
    int TitleIDForPlayerLevel(int level) const;
    AvatarIndex ProgressAvatarIndexForLevel(int level) const;
    /// The translated title with this id.
    std::string GetTitleForPlayerLevel(int titleID) const;
    AvatarIndex ProgressAvatarUnlockedIndex() const { return Info().ProgressUnlockedAvatarIndex(); }
    void SetProgressAvatarIndex(AvatarIndex index) { Info().SetProgressUnlockedAvatarIndex(index); }

    // The values before a change, which the header counts up from.
    void TakePlayerInfoSnapshot();
    bool HasPlayerInfoSnapshot() const { return SaveData().SnapShot().HasPlayerInfoSnapshot(); }
    std::optional<FW2SnapshotPlayerInfo> GetPlayerInfoSnapshot() const {
        return SaveData().SnapShot().LastPlayerInfo();
    }
    void ClearPlayerInfoSnapshot() { SaveData().SnapShot().SetLastPlayerInfo(std::nullopt); }

    // The profile.
    std::string CurrentPlayerName() const { return Info().PlayerName(); }
    void SetPlayerName(const std::string& name);
    int CurrentPlayerAge() const { return Info().PlayerAge(); }
    void SetPlayerAge(int age) { Info().SetPlayerAge(age); }
    bool IsPlayerAgeSet() const { return CurrentPlayerAge() != 0; }
    bool IsPlayerAgeMature() const { return CurrentPlayerAge() >= Constants::PLAYER_AGE_MATURITY; }
    bool HasAcceptedTerms() const;
    void DidAcceptTerms();
    AvatarIndex CurrentPlayerAvatar() const { return Info().CurrentIcon(); }
    void SetPlayerAvatar(AvatarIndex key);
    void EarnSpecialAvatar(AvatarIndex avatarIndex) { Info().EarnSpecialAvatar(avatarIndex); }
    void EarnPlayerAvatarReward(const PlayerReward& reward);
    std::set<AvatarIndex> EarnedSpecialAvatarSet() const { return Info().SpecialAvatarSet(); }
    /// The special avatars with those of patrons and workers.
    std::set<AvatarIndex> EarnedAvatarList() const;

    // Rewards that wait to be shown on the map.
    std::vector<uint16_t> WorkerUnlockQueue() const { return SaveData().WorkerUnlockQueue(); }
    bool HasWorkerUnlockQueued() const { return SaveData().HasWorkerUnlockQueued(); }
    void ClearWorkerUnlockQueue() { SaveData().ClearWorkerUnlockQueue(); }
    /// Only patrons of the roster, whatever the save holds.
    std::vector<std::string> PatronRewardQueue() const;
    bool HasPatronRewardQueued() const { return !PatronRewardQueue().empty(); }
    void ClearPatronRewardQueue() { SaveData().ClearPatronQueue(); }
    std::vector<ChestRewardQueueItem> ChestRewardQueue() const { return SaveData().ChestRewardQueue(); }
    bool HasChestRewardQueued() const { return SaveData().HasChestRewardsQueued(); }
    void QueueChestReward(const ChestReward& chestReward, ChestRewardType type);
    void RemoveFirstChestReward() { SaveData().RemoveFirstChestReward(); }
    void ClearChestRewardQueue() { SaveData().ClearChestQueue(); }
    std::vector<FW2BoostVisual> GetQueuedBoostVisuals() const { return Info().QueuedBoostVisuals(); }
    /// These two ask for a soft save.
    void AddQueuedBoostVisual(int venueID, CollectorType collectorType);
    void ClearQueuedBoostVisuals();

    // Rewarded ads.
    /// Refills the allowances once a new day has begun on the device's clock.
    void UpdateAdTimerCheck();
    int RewardedAdsForLocation(Constants::RewardedAdsLocation location) const {
        return SaveData().RemainingRewardedAds(location);
    }
    bool HasRewardedAds(Constants::RewardedAdsLocation location) const {
        return DailyValues().HasRewardedAds(location);
    }
    void DidShowAdForLocation(Constants::RewardedAdsLocation location) { SaveData().DidShowAd(location); }

    // Settings.
    bool OfferRewardedAds() const { return Settings().OfferRewardedAds(); }
    void SetOfferRewardedAds(bool offer) { Settings().SetOfferRewardedAds(offer); }
    bool BatterySaver() const { return Settings().BatterySaver(); }
    void SetBatterySaver(bool enabled) { Settings().SetBatterySaver(enabled); }
    bool UseNotifications() const { return Settings().UseNotifications(); }
    void SetUseNotifications(bool use) { Settings().SetUseNotifications(use); }
    bool ColorBlindEnabled() const { return Settings().ColorBlindEnabled(); }
    void SetColorBlindEnabled(bool enabled) { Settings().SetColorBlindEnabled(enabled); }
    std::string LanguageSelected() const { return Settings().LanguageSelected(); }
    void SetLanguageSelected(std::string code) { Settings().SetLanguageSelected(std::move(code)); }
    uint16_t BGMVolume() const { return Settings().BGLevel(); }
    uint16_t SFXVolume() const { return Settings().SFXLevel(); }
    uint16_t VoiceVolume() const { return Settings().DialogLevel(); }
    void SetBGMVolume(uint16_t volume);
    void SetSFXVolume(uint16_t volume);
    void SetVoiceVolume(uint16_t volume);
    bool BGMEnabled() const { return Settings().BGMEnabled(); }
    bool SFXEnabled() const { return Settings().SFXEnabled(); }
    bool VoiceEnabled() const { return Settings().DialogEnabled(); }
    void SetBGMEnabled(bool enabled);
    void SetSFXEnabled(bool enabled);
    void SetVoiceEnabled(bool enabled);

    // The login bonus and the rating prompt.
    void SetLoginRewardClaimDate(DateTime time) { SaveData().SetLoginRewardClaimDate(time); }
    void SetRewardIndex(int value) { SaveData().SetRewardIndex(value); }
    /// Empty until the player has rated the game.
    std::string GetLastVersionRated() const { return Info().LastVersionRated(); }
    void SetLastVersionRated(std::string version) { Info().SetLastVersionRated(std::move(version)); }
    int GetLastRatingCounter() const { return Info().LastRatingCounter(); }
    int SetLastRatingCounter(int count);
    /// Counts down towards the next prompt, unless the player has rated the game.
    void LastRatingCounterTick();

    // Mana regeneration; see PlayerManaTimer.
    void CanUseTimers(bool canUse);
    void CheckDurationClaim();
    void UpdateManaTimers();
    bool HasManaTimer() const;
    DateTime GetNextManaTime() const;
    DateTime GetLastManaTime() const { return SaveData().LastManaDate(); }
    void SetLastManaTime(DateTime time) { SaveData().SetLastManaDate(time); }

private:
    FW2Resources& Wallet() const { return SaveData().Resources(); }
    FW2PlayerInfo& Info() const { return SaveData().PlayerInfo(); }
    FW2LocalSettings& Settings() const { return SaveData().LocalSettings(); }
};

}  // namespace Fizzwick2
