#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/NavigationSignals.h"
#include "framework/SystemRoot.h"
#include "framework/scenes/Arrival.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {

/// The last place whose loading ended.
enum class FW2SystemState { Start, MainMenu, Game, Map };

/// The game's system root: decides where the player starts, and loads the main menu, the map and the levels.
class FW2SystemRoot : public SystemRoot {
public:
    /// Whether the main menu, the map or a level is up, with nothing being loaded.
    bool HasArrived() const { return _lastState != FW2SystemState::Start && !_loading; }

protected:
    void PrepareGameFsm(FsmState& start, FsmState& end) override;
    void InitializeSystemListeners() override;
    Routine PlayInitialPromise() override;
    Routine LoadPreloaders() override;

private:
    /// A companion scene, and the progress shown once it is loaded.
    struct Companion {
        SceneType scene;
        Constants::LoadingValues progress;
    };

    // Where to go.
    void OnSystemStart();
    void OnRestart();
    void GoToFirstScreen();
    bool TryAutoPlay();
    void Navigate(std::function<void()> request, bool isBeingLoaded);
    void EnterGame(const EnterGameSignal& level);

    // Getting there.
    Routine RunChain(FW2SystemState destination, Routine chain);
    Routine LoadMainMenu();
    Routine LoadMap();
    Routine LoadGame();
    Routine ShowPreloaderFromStart();
    Routine PurgeAssets(int frameRate);
    Routine LoadPlace(Companion place, std::vector<Companion> companions);
    Routine HidePreloaders();
    void AnnouncePreloader(PreloaderType type);
    static Promise TryLoadDialogueWorldMap();
    static Promise TryLoadDialogueInGame();
    SceneType GetGameScene() const;

    std::uint16_t _activeVenue = 0;
    int _activeLevel = 0;
    OnMapLoadChecks _mapLoadChecks;
    FW2SystemState _lastState = FW2SystemState::Start;
    std::optional<FW2SystemState> _loading;
    /// The latest request that came while loading.
    std::function<void()> _pendingNavigation;
    /// The start's, from the moment that there is a back key to take until the first place's loading takes it over.
    std::unique_ptr<Arrival> _arrival;

    REFLECT(FW2SystemRoot, SystemRoot);
};

}  // namespace Fizzwick2
