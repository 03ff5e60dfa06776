/*
 * Folds completed levels, failed levels and hosted parties into the day's tables by adding to the
 * entries already there.
 */
#include "persistence/statistics/DailyStats.h"

#include "persistence/statistics/GameStats.h"

namespace Fizzwick2 {

void DailyStats::AddGameStats(const GameStats& stats) {
    AddTallies(_liD, stats.LevelInfoDict());
    AddTallies(_wu, stats.WorkersUsed());
    AddTallies(_ph, stats.PatronHappiness());
    AddTallies(_cl, stats.ComboList());
    AddTallies(_tvD, stats.TimeValuesDict());
    AddTallies(_smD, stats.ServedMasterDict());
    // The key is tested first, so a level without appetizers leaves no zero entry behind.
    if (const CountTable& served = stats.OrdersServedDict(); served.contains(Constants::APPETIZER))
        _osD[Constants::APPETIZER] += served.at(Constants::APPETIZER);
}

void DailyStats::AddIncompleteGameStats(const GameStats& stats) {
    if (const int used = stats.AppetizersUsed(); used > 0)
        _liD[static_cast<int32_t>(Constants::LevelInfoIndices::AppetizersUsed)] += static_cast<float>(used);
}

void DailyStats::AddHostedParty(PartyTypeIndices partyType, uint32_t count) {
    // A party raises two entries, that of its own type and the total.
    for (const PartyTypeIndices key : {partyType, PartyTypeIndices::TotalParties})
        _ptH[static_cast<int32_t>(key)] += count;
}

}  // namespace Fizzwick2
