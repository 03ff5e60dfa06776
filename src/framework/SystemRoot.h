#pragma once

#include <string_view>

#include "framework/fsm/Fsm.h"
#include "framework/scenes/SceneBehaviour.h"

namespace Quillbyte {

/// The root of the running system, in the Boot scene. It walks the phases of start-up; the game's subclass adds what
/// comes after them.
class SystemRoot : public SceneBehaviour {
public:
    /// Null unless the root is enabled.
    static Ref<SystemRoot> Instance();

    /// Unloads the screen that an object is part of, with whatever unmarked scenes lie in its group. See SceneStack.
    static Promise UnloadToLastMarked(const Component& partOfScreen);

    /// The splash movie whose shape and size suit a screen.
    static std::string_view SplashMovieFor(int width, int height);

    /// "SystemInit", "MainMenu", "Map" ...
    std::string_view StateName() const;

protected:
    static constexpr std::string_view EVENT_SYSTEM_LOADED = "EventSystemLoaded";
    static constexpr std::string_view EVENT_SERVICE_LOADED = "EventServiceLoaded";
    static constexpr std::string_view EVENT_LOCAL_LOADED = "EventLocalDataLoaded";
    static constexpr std::string_view EVENT_ONLINE_LOADED = "EventOnlineDataLoaded";

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Adds the game's states, between the two given ones, to systemFsm.
    virtual void PrepareGameFsm(FsmState& start, FsmState& end) = 0;
    virtual void InitializeSystemListeners() = 0;
    /// Whatever must happen before the first loading screen.
    virtual Routine PlayInitialPromise() = 0;
    /// Brings up a loading screen and then loads the DataServices scene.
    virtual Routine LoadPreloaders();

    /// Adds a scene that has no SceneRoot and stays off the scene stack.
    static Routine LoadSystemPromise(SceneType scene);

    Fsm systemFsm{"SystemFsm"};

private:
    void PrepareSystemFsm();
    void ReceiveSystemSignals();
    void CheckLocalLoadState();

    static Routine PlaySplashPromise();
    Routine SystemInit();
    Routine ServicesInit();
    Routine LocalDataInit();
    Routine OnlineDataInit();

    int _targetFrameRate = 60;
    struct SystemLocalLoadState {
        bool localDataLoaded = false;
        bool localSaveLoaded = false;
    } _localLoadState;

    REFLECT(SystemRoot, SceneBehaviour, _targetFrameRate);
};

}  // namespace Quillbyte
