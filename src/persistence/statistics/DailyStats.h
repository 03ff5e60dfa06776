#pragma once

#include "gamedata/patrons/PatronTypes.h"
#include "persistence/records/BaseSaveable.h"
#include "persistence/statistics/Tallies.h"

namespace Fizzwick2 {

class GameStats;

/// What the player has achieved since the last daily reset. Its tables have the keys of those in `GameStats`.
class DailyStats {
public:
    const AmountTable& LevelInfoDict() const { return _liD; }
    const CountTable& WorkersUsed() const { return _wu; }
    const OrderedMap<Fizzwick2::PatronHappiness, uint32_t>& PatronHappiness() const { return _ph; }
    const CountList& ComboList() const { return _cl; }
    /// Holds appetizers only: other order values mean different things in different venues.
    const CountTable& OrdersServedDict() const { return _osD; }
    const AmountTable& TimeValuesDict() const { return _tvD; }
    const MasterTable& ServedMasterDict() const { return _smD; }
    /// By `PartyTypeIndices`.
    const CountTable& PartiesHosted() const { return _ptH; }

    void AddGameStats(const GameStats& stats);
    /// Of a failed level only the appetizers count.
    void AddIncompleteGameStats(const GameStats& stats);
    void AddHostedParty(PartyTypeIndices partyType, uint32_t count = 1);

private:
    AmountTable _liD;
    CountTable _wu;
    OrderedMap<Fizzwick2::PatronHappiness, uint32_t> _ph;
    CountList _cl;
    CountTable _osD;
    AmountTable _tvD;
    MasterTable _smD;
    CountTable _ptH;

    REFLECT_RECORD(DailyStats, _liD, _wu, _ph, _cl, _osD, _tvD, _smD, _ptH)
};

}  // namespace Fizzwick2
