/*
 * Holds a level's figures as a handful of tables and gives them typed accessors. Most single
 * numbers share one float table, _liD, keyed by Index, and pass through Info, WholeInfo, SetInfo
 * and AddInfo; counts by patron, worker, order, mood, obstacle or trait have tables of their own.
 * Set methods replace a figure, while Add methods accumulate. A level is filled first,
 * consolidated once if it was won, and then merged into a record of the same type, which is how
 * running totals and bests are kept.
 */
#pragma once

#include <cmath>

#include "gamedata/Constants.h"
#include "gamedata/levels/LevelTypes.h"
#include "gamedata/patrons/PatronTypes.h"
#include "persistence/records/BaseSaveable.h"
#include "persistence/statistics/Tallies.h"

namespace Fizzwick2 {

/// The statistics of one played level, or of many merged. Quests read the tables, whose keys are part of the save
/// format.
class GameStats : public BaseSaveable {
public:
    GameStats();

    int CurrentVenue() const { return static_cast<int>(_currentVenue); }
    // The venue sits outside the tables and is not touched by merging, so the owner of a merged
    // record has to set it.
    void SetCurrentVenue(int venue) { _currentVenue = VenueEnum{venue}; }
    // The type is kept as a number among the level's figures, so it travels through the float
    // table and back.
    LevelType Type() const { return LevelType{WholeInfo(Index::LevelType)}; }
    void SetType(LevelType type) { SetInfo(Index::LevelType, static_cast<int>(type)); }

    /// Patrons who left without paying anything.
    int PatronsLeft() const { return _pl; }
    // This replaces the count, so pass the total and not an increment.
    void SetPatronsLeft(int count) { _pl = count; }
    /// Patrons who paid for some of their orders and left with others open.
    int PatronsUnfulfilled() const { return _pu; }
    void SetPatronsUnfulfilled(int count) { _pu = count; }

    // The money getters keep fractions, unlike NetCoins, which cuts each amount to whole coins
    // before adding.
    float Payments() const { return Info(Index::Payments); }
    void SetPayments(float amount) { SetInfo(Index::Payments, amount); }
    float Tips() const { return Info(Index::Tips); }
    void SetTips(float amount) { SetInfo(Index::Tips, amount); }
    float ComboBonus() const { return Info(Index::ComboBonuses); }
    void SetComboBonus(float amount) { SetInfo(Index::ComboBonuses, amount); }
    float DiscardCost() const { return Info(Index::DiscardCost); }
    void SetDiscardCost(float amount) { SetInfo(Index::DiscardCost, amount); }
    /// The three kinds of income less the cost of waste, each in whole coins. TotalEarnings is this, once consolidated.
    int NetCoins() const;
    // Reads 0 until ConsolidateDay or the setter has stored a value; later changes to payments or
    // tips do not update it.
    int TotalEarnings() const { return WholeInfo(Index::TotalEarnings); }
    void SetTotalEarnings(int amount) { SetInfo(Index::TotalEarnings, amount); }
    int CoinsReward() const { return WholeInfo(Index::CoinsReward); }
    void SetCoinsReward(int amount) { SetInfo(Index::CoinsReward, amount); }
    int GamesPlayed() const { return WholeInfo(Index::GamesPlayed); }
    void SetGamesPlayed(int count) { SetInfo(Index::GamesPlayed, count); }
    int PatronHearts() const { return WholeInfo(Index::PatronHearts); }
    void SetPatronHearts(int count) { SetInfo(Index::PatronHearts, count); }
    int EndlessModeServed() const { return WholeInfo(Index::EndlessModeServed); }
    void SetEndlessModeServed(int count) { SetInfo(Index::EndlessModeServed, count); }
    int EndlessModePlayed() const { return WholeInfo(Index::EndlessModePlayed); }
    void SetEndlessModePlayed(int count) { SetInfo(Index::EndlessModePlayed, count); }
    int ClassicEmblems() const { return WholeInfo(Index::ClassicModeEmblems); }
    void SetClassicEmblems(int count) { SetInfo(Index::ClassicModeEmblems, count); }
    int ClassicModeCompleted() const { return WholeInfo(Index::ClassicModeCompleted); }
    void SetClassicModeCompleted(int count) { SetInfo(Index::ClassicModeCompleted, count); }
    int TotalPatronsEntered() const { return WholeInfo(Index::TotalPatronsEntered); }
    void SetTotalPatronsEntered(int count) { SetInfo(Index::TotalPatronsEntered, count); }

    /// Both durations are read back in whole seconds.
    float Duration() const { return std::trunc(Info(Index::Duration)); }
    void SetDuration(float seconds) { SetInfo(Index::Duration, seconds); }
    float EndlessModeDuration() const { return std::trunc(Info(Index::EndlessModeDuration)); }
    void SetEndlessModeDuration(float seconds) { SetInfo(Index::EndlessModeDuration, seconds); }

    // The totals for patrons, orders and workers have no setters. They rise together with the
    // tables in AddPatronServed, AddOrder and AddWorker, so adding through those methods keeps the
    // two in step.
    int TotalPatronsServed() const { return WholeInfo(Index::TotalPatronsServed); }
    int TotalOrdersServed() const { return WholeInfo(Index::TotalOrdersServed); }
    int TotalWorkersUsed() const { return WholeInfo(Index::TotalWorkersUsed); }
    int TotalItemsOrdered() const { return WholeInfo(Index::TotalItemsOrdered); }
    int AppetizersUsed() const { return WholeInfo(Index::AppetizersUsed); }
    // Wasted and overdone orders are read from their own table, and count as 0 while it has no
    // entry for them.
    int OrdersWasted() const;
    int OrdersOverDone() const;
    int GetPatronHappinessCount(Fizzwick2::PatronHappiness happiness) const;

    /// By `Constants::LevelInfoIndices`.
    const AmountTable& LevelInfoDict() const { return _liD; }
    /// By patron save key.
    const OrderedMap<std::string, uint32_t>& PatronsServed() const { return _ps; }
    /// By worker save index.
    const CountTable& WorkersUsed() const { return _wu; }
    // The enum is written with its namespace because this method hides its name inside the class.
    const OrderedMap<Fizzwick2::PatronHappiness, uint32_t>& PatronHappiness() const { return _ph; }
    /// By order value.
    const CountTable& OrdersServedDict() const { return _osD; }
    /// By `Constants::WrongOrdersIndices`.
    const CountTable& WrongOrders() const { return _wo; }
    /// Entry n - 1 counts the combos that reached length n.
    const CountList& ComboList() const { return _cl; }
    // Both obstacle tables are keyed by obstacle id, and an id appears once it has been counted.
    const CountTable& ObstacleSuccessDict() const { return _obsD; }
    const CountTable& ObstacleFoiledDict() const { return _obfD; }
    // Seconds by the key given to AddTimeEntry.
    const AmountTable& TimeValuesDict() const { return _tvD; }
    /// By `Constants::PatronInfoIndices`.
    const MasterTable& ServedMasterDict() const { return _smD; }

    void AddPatronServed(const std::string& patronSaveKey, uint32_t count = 1);
    // Unlike patrons and orders, moods have no running total to raise alongside.
    void AddPatronHappiness(Fizzwick2::PatronHappiness happiness, uint32_t count = 1) { _ph[happiness] += count; }
    void AddOrder(int orderValue, uint32_t count = 1);
    // Items are counted apart from orders: AddOrder does not raise this figure, so the caller
    // reports both.
    void AddItemsOrdered(uint32_t count) { AddInfo(Index::TotalItemsOrdered, count); }
    /// Which order it was is not recorded.
    void AddOrderWasted(int orderValue, uint32_t count = 1);
    void AddOrderOverdone(int orderValue, uint32_t count = 1);
    void AddAppetizersUsed(uint32_t count = 1) { AddInfo(Index::AppetizersUsed, count); }
    void AddWorker(int workerSaveIndex, uint32_t count = 1);
    // Repeated entries for a key add up: 2.5 and then 4 seconds leave 6.5.
    void AddTimeEntry(int key, float seconds) { _tvD[key] += seconds; }
    void AddObstacleSucceeded(int obstacleId, uint32_t count = 1) { _obsD[obstacleId] += count; }
    void AddObstacleFoiled(int obstacleId, uint32_t count = 1) { _obfD[obstacleId] += count; }
    void AddCombo(int comboLength, uint32_t count = 1);
    // The four trait methods differ in the outer key alone. ConsolidateDay calls them with the
    // number of times a patron was served, so counting the same patrons by hand as well would
    // double them.
    void AddGender(PatronGender gender, uint32_t count = 1) { AddTrait(Trait::Gender, gender, count); }
    void AddClass(PatronClass patronClass, uint32_t count = 1) { AddTrait(Trait::Class, patronClass, count); }
    void AddRace(PatronRace race, uint32_t count = 1) { AddTrait(Trait::Race, race, count); }
    void AddRarity(PatronRarity rarity, uint32_t count = 1) { AddTrait(Trait::Rarity, rarity, count); }

    /// Totals the earnings and tallies the traits of the patrons served. Call it once, when the level is won.
    void ConsolidateDay();

    // Sums the figures into this record, which is the running total; `level` stays unchanged.
    void AddCompleteGameStats(const GameStats& level);
    /// Of a failed level only the workers and the appetizers count.
    void AddIncompleteGameStats(const GameStats& level);
    /// Keeps the larger of each pair of figures.
    void CompareBestCompleteGameStats(const GameStats& level);

private:
    using Index = Constants::LevelInfoIndices;
    using Trait = Constants::PatronInfoIndices;

    // A missing figure reads as 0 and is not created by the lookup, which lets this be const.
    float Info(Index index) const { return TallyOf(_liD, static_cast<int32_t>(index)); }
    int WholeInfo(Index index) const;
    // Taking a double lets ints and unsigned counts in unchanged, but the table stores floats,
    // which hold whole numbers exactly only up to 16,777,216.
    void SetInfo(Index index, double value) { _liD[static_cast<int32_t>(index)] = static_cast<float>(value); }
    void AddInfo(Index index, double amount) { SetInfo(index, Info(index) + amount); }
    // The outer key picks the kind of trait and the inner one its value, so two patrons of one
    // race raise a single inner entry to 2. Missing entries start at 0.
    void AddTrait(Trait trait, auto value, uint32_t count) {
        _smD[static_cast<int32_t>(trait)][static_cast<int32_t>(value)] += count;
    }
    // The body is a template in the source file, so it can be called from there but not from other
    // files.
    void Merge(const GameStats& level, auto combine);

    // Starts as the enum's zero value until a venue is set.
    VenueEnum _currentVenue{};
    int32_t _pl = 0;
    int32_t _pu = 0;
    // The numeric values of Index are the keys here and part of the save format, so renumbering
    // them would change what existing saves mean.
    AmountTable _liD;
    OrderedMap<std::string, uint32_t> _ps;
    CountTable _wu;
    OrderedMap<Fizzwick2::PatronHappiness, uint32_t> _ph;
    CountTable _osD;
    CountTable _wo;
    // Grows to the longest combo counted. Merging lists of different lengths treats the missing
    // entries as 0.
    CountList _cl;
    CountTable _obsD;
    CountTable _obfD;
    AmountTable _tvD;
    MasterTable _smD;

    REFLECT_RECORD(GameStats, _currentVenue, _pl, _pu, _liD, _ps, _wu, _ph, _osD, _wo, _cl, _obsD, _obfD, _tvD, _smD)
};

}  // namespace Fizzwick2
