#include "persistence/records/FW2VenueSaveData.h"

#include <numeric>

#include "engine/core/Log.h"

namespace Fizzwick2 {
namespace {

constexpr int16_t NoLevelPlayed = -1;
/// The normal levels, then the challenges, the classic mode and the endless mode.
constexpr int16_t LastLevelIndex = Constants::LEVEL_COUNT_PER_VENUE + Constants::CHALLENGE_COUNT_PER_VENUE + 1;

int Sum(const std::vector<uint8_t>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace

FW2VenueSaveData::FW2VenueSaveData(int venueIndex) : _vID(venueIndex) {
    AddMissingEntries();
}

void FW2VenueSaveData::EarnVenueExperience(int experience) {
    _exp = std::clamp<int64_t>(static_cast<int64_t>(_exp) + experience, 0, Constants::MAX_VENUE_EXPERIENCE);
}

bool FW2VenueSaveData::HoldsProgress() const {
    return _vLvl != Constants::MIN_VENUE_LEVEL || _exp != 0 || _hlp != NoLevelPlayed || _apc != 0 || _ehs != 0 ||
           _chs != 0 || !_lwu.empty() || !_sw.empty() || HoldsAny(_cLvR) || HoldsAny(_cLvl) || HoldsAny(_cChal) ||
           HoldsAny(_sItms) || HoldsAny(_furns) || HoldsAny(_vqs);
}

int FW2VenueSaveData::GetTotalStars() const {
    return Sum(_cLvl);
}

int FW2VenueSaveData::LatestLevelCompleted() const {
    return static_cast<int>(std::ranges::find(_cLvl, 0) - _cLvl.begin());
}

int FW2VenueSaveData::GetTotalChallengesCompleted() const {
    return static_cast<int>(std::ranges::count(_cChal, 1));
}

void FW2VenueSaveData::SetShopItemLevel(int index, int level) {
    for (size_t length = _sItms.size(); length <= SavedIndex(index); ++length) Log::Info("CREATING _sITMS{}", length);
    GrowingAt(_sItms, index) = static_cast<uint8_t>(level);
}

int FW2VenueSaveData::GetTotalShopItemLevels() const {
    return Sum(_sItms);
}

int FW2VenueSaveData::GetTotalFurnishingLevels() const {
    return Sum(_furns);
}

FW2CollectorData* FW2VenueSaveData::DataForCollectorType(CollectorType type) {
    const auto found = std::ranges::find(_col, type, &FW2CollectorData::Type);
    return found != _col.end() ? &*found : nullptr;
}

void FW2VenueSaveData::OnPostDeserialize() {
    std::erase_if(_col, [](const FW2CollectorData& collector) { return collector.Type() == CollectorType::None; });
    for (FW2CollectorData& collector : _col) collector.RepairDates();
    AddMissingEntries();
    std::erase(_lwu, "");
    std::erase(_sw, "");
    KeepCountsInRange();
}

void FW2VenueSaveData::KeepCountsInRange() {
    _exp = std::min(_exp, Constants::MAX_VENUE_EXPERIENCE);
    _vLvl = std::clamp<uint16_t>(_vLvl, Constants::MIN_VENUE_LEVEL, Constants::MAX_VENUE_LEVEL);
    SetAppetizerCount(_apc);
    _hlp = std::clamp<int16_t>(_hlp, NoLevelPlayed, LastLevelIndex);
    KeepStarsInRange();
    // Every item is bought up to the same level, which is how the game reads a higher one too.
    for (std::vector<uint8_t>* levels : {&_sItms, &_furns})
        for (uint8_t& level : *levels) level = std::min<uint8_t>(level, Constants::VENUEITEMS_MAXLEVEL);
    _ehs = NonNegative(_ehs);
    _chs = NonNegative(_chs);
}

void FW2VenueSaveData::KeepStarsInRange() {
    // From the last level back, so that a level after the one being repaired has been repaired already.
    for (int level = static_cast<int>(_cLvl.size()) - 1; level >= 0; --level) {
        uint8_t& stars = _cLvl[level];
        if (stars <= Constants::STARSPERGAMELEVEL) continue;
        // Only a level that was won opens the next one, so a later level played or won shows that this one was won;
        // without that, nothing shows that it was even played.
        const bool nextWon = level + 1 < std::ssize(_cLvl) && _cLvl[level + 1] != 0;
        const bool laterPlayed = _hlp > level && _hlp < Constants::LEVEL_COUNT_PER_VENUE;
        stars = nextWon || laterPlayed ? Constants::STARSPERGAMELEVEL : 0;
    }
}

void FW2VenueSaveData::AddMissingEntries() {
    for (const CollectorType type : {CollectorType::Coins, CollectorType::Mana, CollectorType::Appetizers})
        if (!DataForCollectorType(type)) _col.emplace_back(type);
    PadTo(_cLvl, Constants::LEVEL_COUNT_PER_VENUE);
    PadTo(_cChal, Constants::CHALLENGE_COUNT_PER_VENUE);
    PadTo(_cLvR, Constants::LEVEL_COUNT_PER_VENUE + Constants::CHALLENGE_COUNT_PER_VENUE);
}

}  // namespace Fizzwick2
