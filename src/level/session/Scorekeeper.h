#pragma once

#include "framework/Prelude.h"
#include "gamedata/levels/LevelTypes.h"
#include "level/LevelTriggers.h"

namespace Fizzwick2 {

class ComboCounter;
struct PlayedLevel;

/// Turns what patrons, stations and obstacles report into the level's statistics, coins and progress to its goal.
class Scorekeeper : public Component {
public:
    /// Something went wrong at that place, of a kind that loses some levels.
    Event<LevelFailType, Vec2> Mishap;

    void KeepScoreOf(std::shared_ptr<PlayedLevel> level);
    /// What a patron pays for the item if it is the next one sold.
    int CalculatePrice(int orderValue) const;

private:
    void ReceiveEarnings();
    void ReceiveMishaps();
    void ReceiveTallies();

    void ItemSold(const ItemSoldTrigger& sale);
    void ExtendCombo(const ItemSoldTrigger& sale);
    void PatronServed(const PatronServedTrigger& served);
    void UpdateCoinConditions();
    void AdvanceGoal(int value, Vec2 sourcePos = {0, 0}, Asset<Sprite> sprite = nullptr);
    bool GoalIs(LevelGoalType type) const;

    Ref<ComboCounter> _combo;
    std::shared_ptr<PlayedLevel> _level;

    REFLECT(Scorekeeper, Component, _combo);
};

}  // namespace Fizzwick2
