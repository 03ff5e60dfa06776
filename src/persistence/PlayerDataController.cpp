/*
 * Changes the player's save on behalf of the rest of the game and tells it what changed. A typical
 * change goes through the save that the service holds, then publishes a signal, so that handlers
 * which read the save find the new value. Experience feeds back into resources: a level gained
 * pays its reward through the same earning methods and then refreshes the mana timer. Level tables
 * and the mana timer belong to the service and are merely asked here. The save must be loaded
 * before its values are read or changed, and most changes stay in memory until `Save` is called.
 */
#include "persistence/PlayerDataController.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "framework/SystemSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "persistence/PlayerDataService.h"

namespace Fizzwick2 {
namespace {

// The default argument lets a signal without data be published by its type alone, as in
// `Publish<OnManaUse>()`.
template <class Signal>
void Publish(Signal signal = {}) {
    MessageBroker::Publish(std::move(signal));
}

/// Row 0 of the level table describes level 1.
int RowOf(int level) {
    return level - 1;
}

}  // namespace

// The service is checked first, so this can be asked before it exists, when `SaveData` can't be
// used.
bool PlayerDataController::HasLoadedSave() const {
    return HasService() && Service().SaveData();
}

bool PlayerDataController::IsInitialized() const {
    return HasService() && Service().IsInitialized();
}

// The wallet, profile and settings accessors all come through here, so the assertion guards them
// too.
PlayerData& PlayerDataController::SaveData() const {
    PlayerData* save = Service().SaveData();
    Assertion::Assert(save != nullptr, "The player's save is not loaded yet");
    return *save;
}

void PlayerDataController::Save(SaveDataType saveType) {
    Service().Save(saveType);
}

// The signals follow the reset, so displays that refresh on them read the fresh save.
void PlayerDataController::ResetData() {
    Service().ResetData();
    Publish<SystemResetData>();
    Publish<UpdateXPLevelEvent>();
    Publish<UpdateResourceEvent>();
}

namespace {

/// Spending more than is held would hand something out for less than its price.
void ExpectToAfford(std::string_view resource, int amount, int held) {
    // This just logs and the spending goes on. Spending exactly what is held passes: 20 of 20 is
    // silent, 30 of 20 is logged.
    if (amount > held) Log::Error("Spent {} {} with only {}", amount, resource, held);
}

}  // namespace

void PlayerDataController::EarnCoins(int amount) {
    // The sum is formed in 64 bits, because two large ints could overflow: 2,000,000,000 +
    // 500,000,000 doesn't fit in 32 bits. The other balances do the same.
    Wallet().SetCoins(int64_t{Coins()} + amount);
    Publish<UpdateResourceEvent>();
}

void PlayerDataController::EarnPremium(int amount) {
    Wallet().SetPremium(int64_t{Premium()} + amount);
    Publish<UpdateResourceEvent>();
}

void PlayerDataController::EarnCoinDoubler(int amount) {
    Wallet().SetCoinDoubler(int64_t{CoinDoubler()} + amount);
    Publish<UpdateResourceEvent>();
}

// The timer is brought up to date before the signal, so handlers see mana and timer in step.
// `isInstant` has no effect.
void PlayerDataController::EarnMana(int amount, bool /*isInstant*/) {
    Wallet().SetMana(int64_t{Mana()} + amount);
    UpdateManaTimers();
    Publish<UpdateResourceEvent>();
}

void PlayerDataController::SpendCoins(int amount) {
    // Checked before the change, while `Coins()` still gives the old balance.
    ExpectToAfford("coins", amount, Coins());
    EarnCoins(-amount);
}

void PlayerDataController::SpendPremium(int amount) {
    ExpectToAfford("gems", amount, Premium());
    EarnPremium(-amount);
}

void PlayerDataController::SpendCoinDoubler(int amount) {
    ExpectToAfford("coin doublers", amount, CoinDoubler());
    EarnCoinDoubler(-amount);
}

void PlayerDataController::SpendChests(ChestType type, int count) {
    const auto& chests = Wallet().Chests();
    const auto held = chests.find(type);
    // A chest type with no entry counts as none held.
    ExpectToAfford("chests", count, held == chests.end() ? 0 : held->second.Value());
    Wallet().SpendChest(type, count);
}

void PlayerDataController::SpendMana(int amount) {
    ExpectToAfford("mana", amount, Mana());
    Wallet().SetMana(int64_t{Mana()} - amount);
    // Published between the change and the timer update: its handlers see the reduced mana, but a
    // timer not yet recalculated.
    Publish<OnManaUse>();
    UpdateManaTimers();
    Publish<UpdateResourceEvent>();
}

// Zero and negative amounts are skipped. Each amount paid publishes its own `UpdateResourceEvent`,
// so 10 coins and 5 gems give two.
void PlayerDataController::EarnResources(ResourceValues values) {
    if (values.Coins() > 0) EarnCoins(values.Coins());
    if (values.Mana() > 0) EarnMana(values.Mana());
    if (values.Premium() > 0) EarnPremium(values.Premium());
}

void PlayerDataController::EarnRedeemedReward(std::string_view titleID, std::string_view rewardID,
                                              ResourceValues values) {
    if (HasRedeemedReward(titleID, rewardID)) return;
    // Recorded before crediting, so a handler of the resource signal already finds the reward
    // redeemed. Mana in `values` is not credited.
    Info().AddRedeemedReward(titleID, rewardID);
    if (values.Coins() != 0) EarnCoins(values.Coins());
    if (values.Premium() != 0) EarnPremium(values.Premium());
}

void PlayerDataController::EarnReward(int venueID, const ResourceReward& reward, bool inMainMenu) {
    // Experience goes first, so rewards for levels gained are paid before this reward's own coins,
    // mana and gems. `venueID` matters only for the patron points.
    if (reward.ExperiencePoints() > 0) EarnExperience(reward.ExperiencePoints(), inMainMenu);
    if (reward.Coins() > 0) EarnCoins(reward.Coins());
    if (reward.Mana() > 0) EarnMana(reward.Mana());
    if (reward.PatronPoints() > 0) VenueDataController::Get().EarnVenueExperience(venueID, reward.PatronPoints(), true);
    if (reward.Premium() > 0) EarnPremium(reward.Premium());
}

bool PlayerDataController::CanAfford(ResourceValues cost) const {
    return CanAffordCoins(cost.Coins()) && CanAffordPremium(cost.Premium()) && CanAffordMana(cost.Mana());
}

// All three checks and changes come before the one signal, so handlers never see a cost half paid.
void PlayerDataController::Spend(ResourceValues cost) {
    ExpectToAfford("coins", cost.Coins(), Coins());
    ExpectToAfford("gems", cost.Premium(), Premium());
    ExpectToAfford("mana", cost.Mana(), Mana());
    Wallet().SetCoins(int64_t{Coins()} - cost.Coins());
    Wallet().SetPremium(int64_t{Premium()} - cost.Premium());
    Wallet().SetMana(int64_t{Mana()} - cost.Mana());
    Publish<UpdateResourceEvent>();
}

LevelExpInfo PlayerDataController::GetPlayerLevelByExperience(uint64_t experience) const {
    return Service().Levels().CharacterLevelForExperience(experience);
}

void PlayerDataController::EarnExperience(uint64_t experience, bool inMainMenu) {
    // Kept from before the change, since the level is derived from the total experience and not
    // stored here.
    const int before = CurrentPlayerLevelInfo().CurrentLevel();
    if (before < Constants::MAX_PLAYER_LEVEL) {
        const uint64_t cap = Service().Levels().RequiredExperienceForLevel(Constants::MAX_PLAYER_LEVEL);
        const uint64_t total = Info().TotalExperience();
        Log::Info("EXP TO MAX{} {}", cap, total);
        // The inner `min` keeps the sum from wrapping around when `experience` is huge; the outer
        // one stops at the cap. With a cap of 1000 and a total of 950, earning 200 gives 1150,
        // stored as 1000.
        Info().SetTotalExperience(std::min(total + std::min(experience, cap), cap));
    }
    const int after = CurrentPlayerLevelInfo().CurrentLevel();
    // Going from level 3 to 5 pays for 4 and then 5. `RewardForPlayerLevel` takes the level and
    // finds the row itself, while `ProgressAvatarIndexForLevel` needs the row, so only that call
    // uses `RowOf`.
    for (int reached = before + 1; reached <= after; ++reached) {
        EarnResources(RewardForPlayerLevel(reached));
        SetProgressAvatarIndex(ProgressAvatarIndexForLevel(RowOf(reached)));
        Log::Info("Player Did Level Up From {} To {}", before, after);
    }
    // Mana capacity depends on the level, so the timer is refreshed once the final level stands.
    if (after > before) UpdateManaTimers();
    if (inMainMenu) Publish<UpdateXPLevelEvent>();
}

int PlayerDataController::GetMaxManaCapacity() const {
    return Service().Levels().ManaCapacityForLevel(RowOf(CurrentPlayerLevelInfo().CurrentLevel()));
}

ResourceValues PlayerDataController::RewardForPlayerLevel(int level) const {
    return Service().Levels().GetRewardForLevel(RowOf(level));
}

bool PlayerDataController::HasProgressAvatarIndexReward(int level) const {
    return Service().Levels().HasAvatarReward(RowOf(level));
}

bool PlayerDataController::HasTitleReward(int level) const {
    return Service().Levels().HasTitleReward(RowOf(level));
}

// Passes its argument on as a row. Unlike the three methods above, it doesn't subtract 1, so a
// caller that holds a level must do so.
int PlayerDataController::TitleIDForPlayerLevel(int level) const {
    return Service().Levels().GetTitleID(level);
}

AvatarIndex PlayerDataController::ProgressAvatarIndexForLevel(int level) const {
    return Service().Levels().GetProgressAvatarIndex(level);
}

std::string PlayerDataController::GetTitleForPlayerLevel(int titleID) const {
    return Service().Levels().GetTitleForID(titleID);
}

// Replaces any earlier snapshot. Call it before the change, or the old values are lost.
void PlayerDataController::TakePlayerInfoSnapshot() {
    Log::Info("Taking Player Info Snapshot: {}", Clock::Now().ToString("HH:mm"));
    SaveData().SnapShot().SetLastPlayerInfo(
        FW2SnapshotPlayerInfo(Coins(), Premium(), Mana(), CurrentPlayerLevelInfo()));
    Publish<OnPlayerSnapshotTaken>();
}

void PlayerDataController::SetPlayerName(const std::string& name) {
    Info().SetPlayerName(name);
    // Sends the name as read back from the save, so listeners get what is stored rather than what
    // was asked for.
    Publish(UpdatePlayerName{Info().PlayerName()});
}

void PlayerDataController::SetPlayerAvatar(AvatarIndex key) {
    Info().SetCurrentIcon(key);
    Publish(UpdatePlayerAvatar{key});
}

bool PlayerDataController::HasAcceptedTerms() const {
    const bool accepted = Info().HasAcceptedTerms();
    Log::Info(Format("TERMS: {0}", accepted));
    return accepted;
}

void PlayerDataController::DidAcceptTerms() {
    Info().SetHasAcceptedTerms(true);
    Log::Info(Format("SET TERMS: {0}", Info().HasAcceptedTerms()));
}

void PlayerDataController::EarnPlayerAvatarReward(const PlayerReward& reward) {
    for (const AvatarIndex avatar : reward.AvatarKeys()) EarnSpecialAvatar(avatar);
}

std::set<AvatarIndex> PlayerDataController::EarnedAvatarList() const {
    // Works on a copy, so patron and worker avatars don't become special ones in the save. The set
    // drops duplicates.
    std::set<AvatarIndex> avatars = EarnedSpecialAvatarSet();
    for (const AvatarIndex avatar : PatronDataController::Get().GetUnlockedPatronAvatars()) avatars.insert(avatar);
    for (const AvatarIndex avatar : WorkerDataController::Get().GetUnlockedWorkerAvatar()) avatars.insert(avatar);
    return avatars;
}

std::vector<std::string> PlayerDataController::PatronRewardQueue() const {
    const PatronList& roster = PatronDataController::Get().PatronDataList();
    // Filters a copy: keys unknown to the roster are hidden from the caller but stay in the save's
    // queue.
    auto keys = SaveData().PatronRewardQueue();
    std::erase_if(keys, [&](const std::string& key) { return !roster.FindBySaveKey(key); });
    return keys;
}

// Queues one entry per chest, so they can be removed one at a time: two of one type and one of
// another make three entries. A count of 0 adds nothing.
void PlayerDataController::QueueChestReward(const ChestReward& chestReward, ChestRewardType type) {
    for (const ChestRewardItem& chests : chestReward.Chests())
        for (int count = 0; count < chests.ChestCount(); ++count)
            SaveData().AddToChestRewardQueue({chests.ChestType(), type});
}

void PlayerDataController::AddQueuedBoostVisual(int venueID, CollectorType collectorType) {
    Info().AddQueuedBoostVisual(venueID, collectorType);
    Save(SaveDataType::SoftData);
}

void PlayerDataController::ClearQueuedBoostVisuals() {
    Info().ClearQueuedBoostVisuals();
    Save(SaveDataType::SoftData);
}

void PlayerDataController::UpdateAdTimerCheck() {
    // The clock is read once, so the check and the refill agree on the day even around midnight.
    if (const DateTime now = Clock::Now(); SaveData().ShouldUpdateAdTime(now)) SaveData().UpdateAdCounter(now);
}

// Like the other audio setters below, stores the value before publishing it and leaves saving to
// the caller.
void PlayerDataController::SetBGMVolume(uint16_t volume) {
    Settings().SetBGLevel(volume);
    Publish(DidChangeAudioVolume{VolumeType::Music, volume});
}

void PlayerDataController::SetSFXVolume(uint16_t volume) {
    Settings().SetSFXLevel(volume);
    Publish(DidChangeAudioVolume{VolumeType::SFX, volume});
}

void PlayerDataController::SetVoiceVolume(uint16_t volume) {
    Settings().SetDialogLevel(volume);
    Publish(DidChangeAudioVolume{VolumeType::Voices, volume});
}

void PlayerDataController::SetBGMEnabled(bool enabled) {
    Settings().SetBGMEnabled(enabled);
    Publish(DidEnableAudio{VolumeType::Music, enabled});
}

void PlayerDataController::SetSFXEnabled(bool enabled) {
    Settings().SetSFXEnabled(enabled);
    Publish(DidEnableAudio{VolumeType::SFX, enabled});
}

void PlayerDataController::SetVoiceEnabled(bool enabled) {
    Settings().SetDialogEnabled(enabled);
    Publish(DidEnableAudio{VolumeType::Voices, enabled});
}

int PlayerDataController::SetLastRatingCounter(int count) {
    Info().SetLastRatingCounter(count);
    return count;
}

void PlayerDataController::LastRatingCounterTick() {
    // An empty version means not yet rated. Each call then lowers the counter by one, say from 3
    // to 2; after a rating it stands still.
    if (GetLastVersionRated().empty()) SetLastRatingCounter(GetLastRatingCounter() - 1);
}

void PlayerDataController::CanUseTimers(bool canUse) {
    Service().ManaTimer().CanUseTimers(canUse);
}

void PlayerDataController::CheckDurationClaim() {
    Service().ManaTimer().CheckDurationClaim();
}

// Needed after a change of mana or level. `EarnMana`, `SpendMana` and a level gained in
// `EarnExperience` call it themselves; `Spend` does not.
void PlayerDataController::UpdateManaTimers() {
    Service().ManaTimer().UpdateManaCounter();
}

bool PlayerDataController::HasManaTimer() const {
    return Service().ManaTimer().HasTimer();
}

DateTime PlayerDataController::GetNextManaTime() const {
    return Service().ManaTimer().NextManaTime();
}

}  // namespace Fizzwick2
