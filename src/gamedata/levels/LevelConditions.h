#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "gamedata/levels/LevelTypes.h"

namespace Fizzwick2 {

struct ClassicOrderList;
struct OrderList;

/// The rules of one level, as they are handed to the level and its screens.
struct LevelConditions {
    /// Within the venue.
    int levelIndex = 0;
    int levelNumberVisible = 0;
    /// The index among the levels of its type.
    int levelValue = 0;
    LevelType levelType = LevelType::Normal;
    LevelGoalType goalType = LevelGoalType::Earnings;
    std::vector<int> goalTargets;
    LevelLimitType limit = LevelLimitType::Time;
    float limitValue = 0;
    std::vector<LevelFailType> failTypes;

    // Classic and endless play only.
    std::vector<LevelEmblemGoal> emblemGoals;
    std::vector<int> emblemTargets;
    int patronsGoal = 0;
    int timeGoal = 0;
    int earningsGoal = 0;

    /// One of the two is set, by the level's type.
    Asset<OrderList> orderList;
    Asset<ClassicOrderList> classicList;
};

}  // namespace Fizzwick2
