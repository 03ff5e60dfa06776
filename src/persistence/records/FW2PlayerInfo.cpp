/*
 * Applies the rules by which the profile's values are stored: names are cleaned, experience is
 * capped, and avatars are kept as offsets from a marker. Redeemed rewards are kept as text keys
 * made of title and id. After loading, the same setters run over the loaded values, and queue
 * entries that cannot be used are dropped.
 */
#include "persistence/records/FW2PlayerInfo.h"

#include "engine/core/Clock.h"
#include "engine/text/Unicode.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {
namespace {

// Wraps around for an avatar below the marker: with marker 10, avatar 5 gives -5, stored as 65531.
// AvatarsAfter adds 10 to get 65541, which is 5 again in 16 bits.
uint16_t OffsetFrom(AvatarIndex marker, AvatarIndex avatar) {
    return static_cast<uint16_t>(static_cast<int>(avatar) - static_cast<int>(marker));
}

std::set<AvatarIndex> AvatarsAfter(AvatarIndex marker, const std::vector<uint16_t>& offsets) {
    std::set<AvatarIndex> avatars;
    // In 16 bits, so that an avatar from below the marker comes back as itself.
    for (const uint16_t offset : offsets)
        avatars.insert(AvatarIndex{static_cast<uint16_t>(static_cast<int>(marker) + offset)});
    return avatars;
}

/// Ids are unique within their title only.
std::string RedeemedRewardKey(std::string_view titleID, std::string_view rewardID) {
    return std::string(titleID).append("/").append(rewardID);
}

}  // namespace

bool FW2PlayerInfo::HoldsProgress() const {
    return _exp != 0 || _iaw != 0 || !_prq.empty() || !_crq.empty() || !_sal.empty() || !_pal.empty() ||
           !_qbv.empty() || !_rrw.empty() || _wif.HoldsProgress();
}

std::string FW2PlayerInfo::CleanName(std::string_view name) {
    using namespace Engine;
    // The inner trim keeps leading spaces from using up the letter limit. The outer one is needed
    // because the cut can fall just after a space, as in a name of 15 letters, a space and another
    // word.
    return Trimmed(FirstLetters(Trimmed(WithoutControls(name)), NameLetters, NameCodePoints));
}

void FW2PlayerInfo::SetPlayerName(std::string_view name) {
    std::string cleaned = CleanName(name);
    _pName = cleaned.empty() ? std::string(DefaultName) : std::move(cleaned);
}

void FW2PlayerInfo::SetTotalExperience(uint64_t experience) {
    // The value is unsigned, so only the upper bound needs a check.
    _exp = std::min(experience, Constants::MAX_PLAYER_EXPERIENCE);
}

void FW2PlayerInfo::SetInAppWeight(int64_t weight) {
    _iaw = ClampTo16Bits(weight);
}

std::set<AvatarIndex> FW2PlayerInfo::SpecialAvatarSet() const {
    return AvatarsAfter(AvatarIndex::SPECIAL_MARKER, _sal);
}

void FW2PlayerInfo::EarnSpecialAvatar(AvatarIndex avatar) {
    AppendOnce(_sal, OffsetFrom(AvatarIndex::SPECIAL_MARKER, avatar));
}

std::set<AvatarIndex> FW2PlayerInfo::PatronAvatarSet() const {
    return AvatarsAfter(AvatarIndex::PATRON_MARKER, _pal);
}

void FW2PlayerInfo::EarnPatronAvatar(AvatarIndex avatar) {
    AppendOnce(_pal, OffsetFrom(AvatarIndex::PATRON_MARKER, avatar));
}

bool FW2PlayerInfo::HasRedeemedReward(std::string_view titleID, std::string_view rewardID) const {
    // Looks for the same combined key that AddRedeemedReward stores, so both must build it through
    // RedeemedRewardKey.
    return std::ranges::count(_rrw, RedeemedRewardKey(titleID, rewardID)) != 0;
}

void FW2PlayerInfo::AddRedeemedReward(std::string_view titleID, std::string_view rewardID) {
    AppendOnce(_rrw, RedeemedRewardKey(titleID, rewardID));
}

void FW2PlayerInfo::RemoveFirstChestReward() {
    // Erasing at begin() of an empty vector is undefined, hence the check. Chests leave in the
    // order they were added.
    if (!_crq.empty()) _crq.erase(_crq.begin());
}

void FW2PlayerInfo::OnPostDeserialize() {
    _wif.OnPostDeserialize();
    SetTotalExperience(_exp);
    _tPl = NonNegative(_tPl);
    // A loaded name that cleans to nothing becomes DefaultName here.
    SetPlayerName(std::string(_pName));
    SavedDate::Repair(_lot, Clock::UtcNow());
    std::erase(_prq, "");
    // Removes chests whose type is not known and keeps the others in order.
    std::erase_if(_crq, [](const ChestRewardQueueItem& chest) { return !IsKnown(chest.ChestType()); });
}

}  // namespace Fizzwick2
