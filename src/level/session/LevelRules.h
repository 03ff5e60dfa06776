#pragma once

#include "gamedata/levels/LevelConditions.h"

namespace Fizzwick2 {

struct ComboRules {
    /// Seconds that a combo waits for the next sale.
    float timeLimit = 3;
    /// The length at which it starts afresh.
    int max = 3;
    /// Coins for each sale from the third on.
    float increment = 3;
};

/// A level's figures, with the bonuses of the player's furnishings and workers worked in.
struct LevelRules {
    /// Seconds, in a level that is limited by time.
    float timeLimit = 0;
    /// How many patrons make up the day.
    int spawnLimit = 0;
    ComboRules combo;
    /// The share that is added to every tip.
    float decorationGratuity = 0;
    /// Seconds that are added to every patron's patience.
    int patienceBonus = 0;

    static LevelRules For(int venue, const LevelConditions& conditions);
};

}  // namespace Fizzwick2
