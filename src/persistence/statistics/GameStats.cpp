/*
 * Fills and merges the statistics tables. The Add methods raise an entry and, for patrons, orders
 * and workers, a running total beside it. ConsolidateDay then derives the earnings and the patron
 * traits from what was gathered, so it has to run before the level is merged into a longer-lived
 * record. Merging sums, keeps the maximum or, for a failed level, takes over a small part.
 */
#include "persistence/statistics/GameStats.h"

#include "gamedata/patrons/PatronDataController.h"
#include "persistence/records/SavedLists.h"

namespace Fizzwick2 {
namespace {

constexpr auto Wasted = static_cast<int32_t>(Constants::WrongOrdersIndices::Wasted);
constexpr auto Overdone = static_cast<int32_t>(Constants::WrongOrdersIndices::Overdone);

}  // namespace

GameStats::GameStats() {
    // The zero entries make these keys present from the start for code that reads the tables
    // directly.
    for (const auto mood : EnumValues<Fizzwick2::PatronHappiness>()) _ph[mood] = 0;
    for (const Index index : EnumValues<Index>()) SetInfo(index, 0);
    for (const Trait trait : EnumValues<Trait>()) _smD[static_cast<int32_t>(trait)] = {};
}

int GameStats::WholeInfo(Index index) const {
    using Limits = std::numeric_limits<int>;
    // The clamp works in double because a float cannot hold the largest int exactly. A stored
    // 2147483648 comes out as 2147483647, and 12.9 as 12.
    return static_cast<int>(std::clamp<double>(Info(index), Limits::min(), Limits::max()));
}

int GameStats::OrdersWasted() const {
    return static_cast<int>(TallyOf(_wo, Wasted));
}

int GameStats::OrdersOverDone() const {
    return static_cast<int>(TallyOf(_wo, Overdone));
}

int GameStats::GetPatronHappinessCount(Fizzwick2::PatronHappiness happiness) const {
    return static_cast<int>(TallyOf(_ph, happiness));
}

void GameStats::AddPatronServed(const std::string& patronSaveKey, uint32_t count) {
    _ps[patronSaveKey] += count;
    AddInfo(Index::TotalPatronsServed, count);
}

void GameStats::AddOrder(int orderValue, uint32_t count) {
    _osD[orderValue] += count;
    AddInfo(Index::TotalOrdersServed, count);
}

void GameStats::AddOrderWasted(int /*orderValue*/, uint32_t count) {
    _wo[Wasted] += count;
}

void GameStats::AddOrderOverdone(int /*orderValue*/, uint32_t count) {
    _wo[Overdone] += count;
}

void GameStats::AddWorker(int workerSaveIndex, uint32_t count) {
    _wu[workerSaveIndex] += count;
    AddInfo(Index::TotalWorkersUsed, count);
}

void GameStats::AddCombo(int comboLength, uint32_t count) {
    // A combo of length 3 is counted in entry 2. Length 0 would ask for index -1, which SavedIndex
    // asserts against.
    GrowingAt(_cl, comboLength - 1) += count;
}

int GameStats::NetCoins() const {
    // Fractions are dropped before summing: 10.7, 2.6 and 1.5 give 13, and a cost of 3.9 takes off
    // 3, leaving 10. A net loss is reported as 0.
    const int income = WholeInfo(Index::Payments) + WholeInfo(Index::Tips) + WholeInfo(Index::ComboBonuses);
    return std::max(0, income - WholeInfo(Index::DiscardCost));
}

void GameStats::ConsolidateDay() {
    SetTotalEarnings(NetCoins());
    // These counts are added to the trait tables, so a second call would double them, while the
    // earnings are merely overwritten.
    for (const auto& [key, count] : _ps) {
        auto&& patrons = PatronDataController::Get();
        AddGender(patrons.GetPatronGenderForSaveKey(key), count);
        AddClass(patrons.GetPatronClassForSaveKey(key), count);
        AddRace(patrons.GetPatronRaceForSaveKey(key), count);
        AddRarity(patrons.GetPatronRarityForSaveKey(key), count);
    }
}

void GameStats::Merge(const GameStats& level, auto combine) {
    // A new table takes part in merging once it is listed below. The venue is not listed, so the
    // target keeps its own.
    const auto merge = [&](auto... members) { (MergeTallies(this->*members, level.*members, combine), ...); };
    merge(&GameStats::_pl, &GameStats::_pu, &GameStats::_liD, &GameStats::_ps, &GameStats::_wu, &GameStats::_ph,
          &GameStats::_osD, &GameStats::_wo, &GameStats::_cl, &GameStats::_obsD, &GameStats::_obfD, &GameStats::_tvD,
          &GameStats::_smD);
}

void GameStats::AddCompleteGameStats(const GameStats& level) {
    Merge(level, std::plus{});
}

void GameStats::CompareBestCompleteGameStats(const GameStats& level) {
    // Bests are kept figure by figure, so they may come from different levels.
    Merge(level, [](auto best, auto figure) { return std::max(best, figure); });
}

void GameStats::AddIncompleteGameStats(const GameStats& level) {
    AddTallies(_wu, level._wu);
    // The count becomes unsigned in the call, where a negative one would turn into a huge number.
    if (level.AppetizersUsed() > 0) AddAppetizersUsed(level.AppetizersUsed());
}

}  // namespace Fizzwick2
