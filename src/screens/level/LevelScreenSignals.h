#pragma once

#include <functional>
#include <string>

#include "framework/NavigationSignals.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

enum class LevelDetailsSource { LevelList, PauseReplay, Results, QuickPlay };
REFLECT_ENUM(LevelDetailsSource, LevelList, PauseReplay, Results, QuickPlay);

/// Load the level-details screen.
struct ShowLevelDetails {
    int venueID = 0;
    int leveIndex = 0;
    LevelDetailsSource source{};
};

/// The level-details screen shows a venue and level.
struct LoadLevelDetails {
    int venueID = 0;
    int leveIndex = 0;
    LevelDetailsSource source{};
};

/// Go to the upgrade list of a venue.
struct DidPressLevelDetailsUpgrades {
    int venue = 0;
    UpgradesToShow upgrades{};
};

/// A worker slot was pressed.
struct DidPressWorkerSummon {
    int index = 0;
};

/// The chosen workers need more mana than the player has.
struct CantAffordManaWorkers {
    int manaRequired = 0;
};

/// The play button of the worker summon screen starts the level.
struct ForcePlayGame {};

/// Open the recipe book.
struct ShowRecipesSignal {};

/// Close the recipe book and resume the level.
struct CloseRecipeList {};

/// Hide the recipe book back to the pause frame.
struct HideRecipeList {};

/// Open the options from the pause frame.
struct ShowOptionsSignal {};

/// Show the confirm dialog of the game screen.
struct ShowBaseModalSignal {
    std::string title;
    std::string message;
    std::string confirm;
    std::string cancel;
    std::function<void()> confirmCallback;
    std::function<void()> cancelCallback;
    std::function<void()> closeCallback;
};

/// Offer to double the coins of the level.
struct ShowDoubleCoinsFrame {
    int coins = 0;
};

/// The double-coins offer was accepted.
struct ShowDoubleCoinsAd {
    int coins = 0;
};

/// The double-coins video ended.
struct OnAdFinish {
    bool shouldReward = false;
};

}  // namespace Fizzwick2
