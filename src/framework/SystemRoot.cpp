/*
 * Drives start-up as a state machine: SystemInit, ServicesInit, LocalDataInit, OnlineDataInit,
 * then SystemStart, from where the game's own states take over. Entering a phase starts its
 * routine, which loads scenes or publishes a request. The routine does not move the machine on
 * itself; a signal from what was loaded or asked does, translated into an event by
 * ReceiveSystemSignals. A phase whose signal does not arrive therefore holds up all later ones.
 */
#include "framework/SystemRoot.h"

#include <cmath>

#include "engine/audio/MoviePlayer.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "framework/SystemSignals.h"
#include "framework/scenes/SceneStack.h"

namespace Quillbyte {
namespace {

Ref<SystemRoot> instance;

}  // namespace

Ref<SystemRoot> SystemRoot::Instance() {
    return instance;
}

void SystemRoot::OnEnable() {
    instance = this;
}

void SystemRoot::OnDisable() {
    instance = nullptr;
}

void SystemRoot::Start() {
    Time::SetTargetFrameRate(_targetFrameRate);
    // Each phase begins by waiting a frame, so none can announce itself before the subscriptions are made.
    PrepareSystemFsm();
    ReceiveSystemSignals();
    InitializeSystemListeners();
}

// Empty while the machine has no current state.
std::string_view SystemRoot::StateName() const {
    const FsmState* state = systemFsm.GetCurrentState();
    return state ? state->GetName() : std::string_view();
}

void SystemRoot::PrepareSystemFsm() {
    // `work` is captured by value, because the handler runs long after addPhase has returned. Each
    // entry into the state starts a new routine.
    const auto addPhase = [this](std::string_view name, Routine (SystemRoot::*work)()) {
        systemFsm.AddState(name).OnEnter([this, work] { StartRoutine((this->*work)()); });
    };
    addPhase("SystemInit", &SystemRoot::SystemInit);
    addPhase("ServicesInit", &SystemRoot::ServicesInit);
    addPhase("LocalDataInit", &SystemRoot::LocalDataInit);
    addPhase("OnlineDataInit", &SystemRoot::OnlineDataInit);
    // SystemStart does nothing on entry here. It is handed to PrepareGameFsm, with the quit state,
    // as the point where the game's states attach, and that must happen before the machine starts.
    FsmState& start = systemFsm.AddState("SystemStart");
    FsmState& quit = systemFsm.AddState("SystemQuit").OnEnter([] { Application::Quit(); });
    systemFsm.AddTransitions({
        {"SystemInit", EVENT_SYSTEM_LOADED, "ServicesInit"},
        {"ServicesInit", EVENT_SERVICE_LOADED, "LocalDataInit"},
        {"LocalDataInit", EVENT_LOCAL_LOADED, "OnlineDataInit"},
        {"OnlineDataInit", EVENT_ONLINE_LOADED, "SystemStart"},
    });
    PrepareGameFsm(start, quit);
    systemFsm.Start("SystemInit");
}

void SystemRoot::ReceiveSystemSignals() {
    // QuillManager publishes this one from Start and the next from RegisterServiceRoot.
    Receive<SystemManagerLoaded>([this] { systemFsm.SendEvent(EVENT_SYSTEM_LOADED); });
    Receive<SystemServicesLoaded>([this] { systemFsm.SendEvent(EVENT_SERVICE_LOADED); });
    Receive<SystemOnlineDataLoaded>([this] { systemFsm.SendEvent(EVENT_ONLINE_LOADED); });
    Receive<SystemLocalDataLoaded>([this] {
        Log::Info("Loaded SYSTEMLOCALDATALOADED Event");
        _localLoadState.localDataLoaded = true;
        CheckLocalLoadState();
    });
    Receive<SystemLocalSaveLoaded>([this] {
        Log::Info("Loaded SYSTEMLOCALSAVELOADED Event");
        _localLoadState.localSaveLoaded = true;
        CheckLocalLoadState();
    });
}

// The data and the save may arrive in either order. If the save comes first, its flag is set and
// nothing is sent; the data then sets the second flag and the event goes out.
void SystemRoot::CheckLocalLoadState() {
    if (_localLoadState.localDataLoaded && _localLoadState.localSaveLoaded) systemFsm.SendEvent(EVENT_LOCAL_LOADED);
}

Routine SystemRoot::SystemInit() {
    co_await NextFrame();
    co_await PlaySplashPromise();
    co_await LoadSystemPromise(SceneType::QuillManager);
}

Routine SystemRoot::ServicesInit() {
    // Forgets what an earlier pass loaded, so that LocalDataInit waits for both signals again.
    _localLoadState = {};
    co_await NextFrame();
    co_await PlayInitialPromise();
    co_await LoadPreloaders();
}

Routine SystemRoot::LocalDataInit() {
    co_await NextFrame();
    co_await LoadScenePromise(SceneType::AudioManager);
    Publish(SystemLoadLocalData{});
}

Routine SystemRoot::OnlineDataInit() {
    co_await NextFrame();
    Publish(SystemLoadOnlineData{});
}

// The Preloader scene must come first, because ShowPreloader needs a registered loading screen.
// DataServices comes last, so that it loads behind that screen; its registration ends the
// ServicesInit phase.
Routine SystemRoot::LoadPreloaders() {
    co_await NextFrame();
    co_await LoadScenePromise(SceneType::Preloader);
    Publish(Fizzwick2::WillShowPreloader{});
    co_await QuillManager::ShowPreloader();
    co_await LoadSystemPromise(SceneType::DataServices);
}

Routine SystemRoot::LoadSystemPromise(SceneType scene) {
    co_await Scenes::Load(EnumName(scene), LoadSceneMode::Additive);
    co_await NextFrame();
}

std::string_view SystemRoot::SplashMovieFor(int width, int height) {
    constexpr float Wide = 1.7777778f;
    constexpr float Squarish = 1.33333f;
    constexpr int HighDefinition = 1300;
    constexpr int StandardDefinition = 920;

    // Using the long side makes portrait and landscape give the same movie. The nearer of the two
    // shapes wins: 960 by 640 has a ratio of 1.5, which is 0.28 from Wide but 0.17 from Squarish,
    // so it gets a 4-3 movie, and 960 lies between 920 and 1300, so it is the SD one.
    const int longSide = std::max(width, height);
    const float ratio = static_cast<float>(longSide) / static_cast<float>(std::min(width, height));
    if (std::abs(ratio - Wide) < std::abs(ratio - Squarish)) {
        return longSide >= HighDefinition ? "quillbyte_intro-16-9_HD.mp4" : "quillbyte_intro-16-9_SD.mp4";
    }
    if (longSide >= HighDefinition) return "quillbyte_intro-4-3_HD.mp4";
    return longSide >= StandardDefinition ? "quillbyte_intro-4-3_SD.mp4" : "quillbyte_intro-4-3_SSD.mp4";
}

Routine SystemRoot::PlaySplashPromise() {
    co_await PlayMovie(std::string(SplashMovieFor(Screen::Width(), Screen::Height())));
    co_await NextFrame();
}

Promise SystemRoot::UnloadToLastMarked(const Component& partOfScreen) {
    return SceneStack::Get().UnloadGroup(SceneRoot::Of(partOfScreen));
}

}  // namespace Quillbyte
