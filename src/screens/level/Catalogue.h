#pragma once

#include "framework/NavigationSignals.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/levels/LevelConditions.h"

namespace Fizzwick2 {

// What the screens of a level look up about it.

inline const GameConditionReferenceList& ConditionList() {
    return GameDataController::Get().GameConditionList();
}

inline const LevelTypeReference& LookOf(LevelType type) {
    return GameDataController::Get().LevelList().ReferenceForLevelType(type);
}

/// Whether a level is played for stars. Classic and endless play have emblems instead.
constexpr bool HasStars(LevelType type) {
    return type == LevelType::Normal || type == LevelType::Challenge;
}

/// A term of the level's type with its number filled in: "Level 12 Complete!".
std::string LevelText(const LevelConditions& conditions, std::string LevelTypeStrings::*term);

struct EmblemGoal {
    IconSprite icon;
    std::string text;
};

/// The three goals of classic or endless play, with their targets filled in.
std::vector<EmblemGoal> EmblemGoalsOf(const LevelConditions& conditions);

/// How many workers the venue's shrine has room for.
int WorkerSlotsOf(int venue);

enum class Budget { Any, Affordable };

/// The tab on which something can be upgraded; the shop's, if there is something on both.
UpgradesToShow FindUpgrade(int venue, Budget budget);

}  // namespace Fizzwick2
