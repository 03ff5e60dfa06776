#pragma once

#include <memory>

#include "level/LevelSignals.h"
#include "level/session/LevelRules.h"
#include "level/session/ResultStats.h"
#include "persistence/statistics/GameStats.h"

namespace Fizzwick2 {

/// What the workers' abilities count in a level. It is never saved.
struct UntrackedStats {
    int potionsSold = 0;
    int fishesSold = 0;
    int scrollsSold = 0;
    int runesSold = 0;
    int obstaclesPrevented = 0;
};

/// One day behind the counter: which level it is, its rules, and what has happened so far.
struct PlayedLevel {
    PlayedLevel(int venueIndex, int levelIndex);

    const int venue;
    const LevelConditions conditions;
    const LevelRules rules;

    const std::shared_ptr<GameStats> dayData = std::make_shared<GameStats>();
    const std::shared_ptr<ResultStats> resultData = std::make_shared<ResultStats>();
    UntrackedStats untrackedStats;
    /// Seconds since the shop opened.
    float timer = 0;
    /// Of whatever the stars measure.
    int goalProgressValue = 0;

    int Index() const { return conditions.levelIndex; }
    LevelType Type() const { return conditions.levelType; }
    /// Whether patrons and obstacles follow a script, as in normal levels and challenges, or are drawn at random.
    bool UseNormalOrders() const { return Type() == LevelType::Normal || Type() == LevelType::Challenge; }
    bool FailsOn(LevelFailType type) const;

    GoalProgressUpdate GetGoalProgressUpdate() const;
    int Stars() const { return GetGoalProgressUpdate().starCount; }
    bool DidCompleteObjective() const { return !UseNormalOrders() || Stars() > 0; }
};

}  // namespace Fizzwick2
