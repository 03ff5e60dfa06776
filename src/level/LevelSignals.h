#pragma once

#include <memory>

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "framework/NavigationSignals.h"
#include "framework/Prelude.h"
#include "gamedata/levels/LevelConditions.h"
#include "gamedata/levels/LevelTypes.h"
#include "level/SortingOrderGroup.h"
#include "level/WorkerProgressSnapshot.h"

namespace Fizzwick2 {

class GameStats;
class ResultStats;
struct WorkerData;

/// The level is set up.
struct LoadModuleSignal {
    int currentVenue = 0;
};

/// The level controller enters its pre-game state.
struct PreGameStartSignal {
    bool skipAnimation = false;
};

/// The pre-game panel finished or was skipped.
struct PreGameDoneSignal {};

/// The level controller enters its tutorial-opening state.
struct IntroTutorialStartSignal {};

/// The level controller enters its in-game state.
struct InGameStartSignal {};

/// The pre-game is done.
struct InitializeWorldTouch {};

/// The pause button of the level screen.
struct PauseGameAction {};

/// The pause, options or recipe frame closed.
struct ResumeGameAction {};

/// The level is paused.
struct PauseGameSignal {};

/// The level resumed.
struct ResumeGameSignal {};

/// The options or recipe frame closed back to the pause frame.
struct ShowPauseMenu {};

/// The shop closes, once per level.
struct ShopIsClosingSignal {};

/// The end-of-level dialogue is about to play.
struct ClsoeShopFunctionsSignal {};

/// A payment left on the tables at the end of the day is collected automatically.
struct EndPaymentsInAir {};

/// The level ended.
struct LevelCleanup {
    int venueID = 0;
};

/// The results frame has shown the achieved state.
struct ResultsShownSignal {
    bool didComplete = false;
};

/// The results backdrop covers the play area.
struct ResultsCoveringAreaSignal {};

/// The home button of the results.
struct ReturnHomeSignal {};

/// The upgrade button of the results.
struct ReturnHomeUpgradeSignal {
    UpgradesToShow upgradesToShow{};
};

/// The repeat button of the results.
struct RepeatLevelSignal {};

/// The player leaves the level from the pause frame.
struct WillQuitGame {};

/// The combo count changed or was reset.
struct ComboSignal {
    int comboCount = 0;
    bool reset = false;
};

/// The combo time left.
struct ComboTimer {
    float comboTime = 0;
};

/// The goal progress changed.
struct GoalProgressUpdate {
    int value = 0;
    int starCount = 0;
    float progress = 0;
    Vec2 sourcePos;
    Asset<Sprite> sprite;
};

/// The extra goal value of coin conditions changed.
struct ExtraProgressUpdate {
    int value = 0;
};

/// A fail condition ended the level.
struct HighlightLevelFailed {
    LevelFailType type{};
    Vec2 position;
};

/// A world object asks the game canvas of its sorting group to host a UI element.
struct GameCanvasRegisterEvent {
    Ref<GameObject> rect;
    Vec2 position;
    Vec2 scale;
    SortingOrderGroup group{};
};

/// A payment was tapped.
struct OnPaymentTapped {
    Vec2 position;
    int paymentIndex = 0;
    int tipIndex = 0;
    float paymentValue = 0;
    float tipValue = 0;
};

/// The level controller enters its results state with everything the results screen shows.
struct ResultsStartSignal {
    bool didComplete = false;
    LevelConditions conditions;
    std::shared_ptr<GameStats> stats;
    std::shared_ptr<ResultStats> resultStats;
    GoalProgressUpdate goalProgress;
    LevelType levelType{};
    int currentVenue = 0;
    OrderedMap<const WorkerData*, WorkerProgressSnapshotSequence> snapshotSequenceDict;
};

}  // namespace Fizzwick2
