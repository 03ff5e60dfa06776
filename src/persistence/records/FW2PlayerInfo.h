#pragma once

#include <set>
#include <string_view>

#include "gamedata/chests/ChestTypes.h"
#include "gamedata/player/AvatarIndex.h"
#include "gamedata/venues/VenueTypes.h"
#include "persistence/records/FW2WorkersInfo.h"
#include "persistence/records/SavedDate.h"

namespace Fizzwick2 {

/// A collector boost whose effect is still to be played in the header.
struct FW2BoostVisual final : BaseSaveable {
    FW2BoostVisual() = default;
    FW2BoostVisual(int venue, CollectorType type) : venueID(static_cast<uint16_t>(venue)), collectorType(type) {}

    uint16_t venueID = 0;
    CollectorType collectorType = CollectorType::None;

    REFLECT_RECORD(FW2BoostVisual, venueID, collectorType)
};

/// The player's profile and experience, and the rewards that wait to be shown.
class FW2PlayerInfo final : public BaseSaveable {
public:
    FW2WorkersInfo& WorkersInfo() { return _wif; }
    const FW2WorkersInfo& WorkersInfo() const { return _wif; }

    uint64_t TotalExperience() const { return _exp; }
    void SetTotalExperience(uint64_t experience);
    int InAppWeight() const { return _iaw; }
    void SetInAppWeight(int64_t weight);

    /// What a player is called until they choose a name.
    static constexpr std::string_view DefaultName = "Player";

    /// How long a name may be, in letters and in code points. Four of these to a letter is room for any accented
    /// letter or emoji that a real name has, and bounds a letter that piles up accents.
    static constexpr int NameLetters = 16;
    static constexpr int NameCodePoints = 4 * NameLetters;

    /// A name as the profile keeps it: without control characters (the bidirectional ones among them) or white space
    /// at its ends, cut between letters to its bounds. Empty for a name that has nothing left, which is refused.
    static std::string CleanName(std::string_view name);

    const std::string& PlayerName() const { return _pName; }
    /// Keeps the name cleaned, or the default name for one that cleans to nothing.
    void SetPlayerName(std::string_view name);
    /// 0 until the player has entered it.
    int PlayerAge() const { return _pAge; }
    void SetPlayerAge(int age) { _pAge = static_cast<uint16_t>(age); }
    bool HasAcceptedTerms() const { return _atc == 1; }
    void SetHasAcceptedTerms(bool accepted) { _atc = accepted; }

    AvatarIndex CurrentIcon() const { return AvatarIndex{_icon}; }
    void SetCurrentIcon(AvatarIndex avatar) { _icon = static_cast<uint16_t>(avatar); }
    /// The highest avatar that the player's level has unlocked.
    AvatarIndex ProgressUnlockedAvatarIndex() const { return AvatarIndex{_pua}; }
    void SetProgressUnlockedAvatarIndex(AvatarIndex avatar) { _pua = static_cast<uint16_t>(avatar); }
    std::set<AvatarIndex> SpecialAvatarSet() const;
    void EarnSpecialAvatar(AvatarIndex avatar);
    std::set<AvatarIndex> PatronAvatarSet() const;
    void EarnPatronAvatar(AvatarIndex avatar);

    const std::vector<std::string>& PatronRewardQueue() const { return _prq; }
    void AddPatronReward(const std::string& key) { AppendOnce(_prq, key); }
    bool HasPatronToReward() const { return !_prq.empty(); }
    void ClearPatronQueue() { _prq.clear(); }

    const std::vector<ChestRewardQueueItem>& ChestRewardQueue() const { return _crq; }
    void AddChestReward(ChestRewardQueueItem item) { _crq.push_back(item); }
    bool HasChestToReward() const { return !_crq.empty(); }
    void RemoveFirstChestReward();
    void ClearChestQueue() { _crq.clear(); }

    const std::vector<FW2BoostVisual>& QueuedBoostVisuals() const { return _qbv; }
    void AddQueuedBoostVisual(int venueID, CollectorType collectorType) { _qbv.emplace_back(venueID, collectorType); }
    void ClearQueuedBoostVisuals() { _qbv.clear(); }

    /// In seconds, up to the last time that the game lost focus.
    float TimePlayed() const { return _tPl; }
    void AddTimePlayed(TimeSpan span) { _tPl += static_cast<float>(span.TotalSeconds()); }
    DateTime LastOnlineTime() const { return SavedDate::ToLocalTime(_lot); }
    void SetLastOnlineTime(DateTime time) { _lot = SavedDate::ToText(time); }

    const std::string& LastVersionRated() const { return _lvr; }
    void SetLastVersionRated(std::string version) { _lvr = std::move(version); }
    int LastRatingCounter() const { return _lrc; }
    void SetLastRatingCounter(int count) { _lrc = count; }

    /// The rewards from the studio's other games that this save has been credited with, each known by the title that
    /// it comes from and its id there.
    bool HasRedeemedReward(std::string_view titleID, std::string_view rewardID) const;
    void AddRedeemedReward(std::string_view titleID, std::string_view rewardID);

    /// Whether the player has earned anything here: experience, an avatar, a worker's progress, a payment's weight, or
    /// rewards to be shown or credited. The profile, the time played and the last time online do not count.
    bool HoldsProgress() const;

    void OnPostDeserialize() override;

private:
    FW2WorkersInfo _wif;
    uint16_t _iaw = 0;
    std::vector<std::string> _prq;
    std::vector<ChestRewardQueueItem> _crq;
    uint8_t _atc = 0;
    uint64_t _exp = 0;
    uint16_t _pua = 1;
    /// Special and patron avatars, each counted from its marker.
    std::vector<uint16_t> _sal;
    std::vector<uint16_t> _pal;
    std::string _pName{DefaultName};
    uint16_t _pAge = 0;
    uint16_t _icon = 1;
    std::vector<FW2BoostVisual> _qbv;
    float _tPl = 0;
    std::string _lot = SavedDate::NowAsText();
    std::string _lvr;
    int32_t _lrc = 0;
    std::vector<std::string> _rrw;

    REFLECT_RECORD(FW2PlayerInfo, _wif, _iaw, _prq, _crq, _atc, _exp, _pua, _sal, _pal, _pName, _pAge, _icon, _qbv,
                   _tPl, _lot, _lvr, _lrc, _rrw)
};

}  // namespace Fizzwick2
