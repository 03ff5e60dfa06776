#pragma once

#include <deque>
#include <optional>

#include "persistence/statistics/GameStats.h"

namespace Fizzwick2 {

/// The merged statistics of a venue's levels, and what its collectors have yielded.
class VenueStats final : public GameStats {
public:
    /// By `CollectorType`.
    const CountTable& CollectorCollected() const { return _colC; }
    void AddCollectorCollected(CollectorType type, uint32_t amount) { _colC[static_cast<int32_t>(type)] += amount; }

private:
    CountTable _colC;

    REFLECT(VenueStats, GameStats, _colC)
};

/// A place in the save format for statistics across venues. The game keeps none at present.
struct OverallStats {
    CountTable _ptH;
    OrderedMap<uint16_t, uint32_t> _chO;
    float _tPl = 0;

    REFLECT_RECORD(OverallStats, _ptH, _chO, _tPl)
};

/// Each venue's running totals and best single game. A record is made when it is first asked for, and then stays put.
class FW2Stats final : public BaseSaveable {
public:
    VenueStats& VenueStatsForVenueIndex(int venueIndex);
    VenueStats& BestPerGameStatsForVenueIndex(int venueIndex);

    void OnPostDeserialize() override;

private:
    std::deque<VenueStats> _vsl;
    std::deque<VenueStats> _bpgs;
    std::optional<OverallStats> _oas;

    REFLECT_RECORD(FW2Stats, _vsl, _bpgs, _oas)
};

}  // namespace Fizzwick2
