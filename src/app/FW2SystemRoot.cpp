/*
 * Moves the game between main menu, map and levels. Signals pass through Navigate, which runs a
 * request at once or holds it while a load is under way, and the request sends an event to
 * systemFsm. The state entered there starts its loading chain through RunChain, which marks the
 * destination as loading and afterwards runs the request that was held. The chains share a
 * pattern: cover the screen, load scenes while the progress bar advances, set the frame rate,
 * uncover, and record the place in _lastState, which the next chain reads to decide what to cover
 * and unload.
 */
#include "app/FW2SystemRoot.h"

#include "app/FW2QuillManager.h"
#include "app/Game.h"
#include "commerce/store/PurchaseManager.h"
#include "engine/scene/Scenes.h"
#include "framework/SystemSignals.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/BundleConstants.h"
#include "framework/input/InputSignals.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/dialogue/DialogueSceneData.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "persistence/PlayerDataController.h"
#include "platform/Permissions.h"
#include "screens/map/PermissionRequestData.h"
#include "stations/common/VenueRoot.h"
#include "stations/dragdrop/TouchManager.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

using Progress = Constants::LoadingValues;

constexpr std::string_view SYSTEM_MENU = "SystemMenu";
constexpr std::string_view SYSTEM_MAP = "SystemMap";
constexpr std::string_view SYSTEM_GAME = "SystemGame";
constexpr std::string_view SYSTEM_QUIT = "SystemQuit";
constexpr std::string_view SYSTEM_RELOAD = "SystemReload";

// Each _BSAVER value replaces the one above it when the player's battery saver is on: a map then
// loads at 10 frames per second instead of 24 and runs at 30 instead of 60.
constexpr int LOADING_FPS = 24;
constexpr int LOADING_FPS_BSAVER = 10;
constexpr int MAP_FPS = 60;
constexpr int MAP_FPS_BSAVER = 30;
constexpr int INGAME_FPS = 60;
constexpr int INGAME_FPS_BSAVER = 30;

// How long the loaded scenes get to settle behind the loading screen.
constexpr float MapSettleSeconds = 1.0f;
constexpr float GameSettleSeconds = 1.6f;

FW2QuillManager& Manager() {
    return *FW2QuillManager::Instance();
}

void ShowProgress(Progress milestone) {
    Manager().SetPreloaderProgress(static_cast<int>(milestone));
}

// Awaiting this keeps the value on screen for a frame, where plain ShowProgress may be overtaken
// by the next milestone before anything is drawn.
Promise ShowProgressForAFrame(Progress milestone) {
    return Manager().SetPreloaderProgressPromise(static_cast<int>(milestone));
}

}  // namespace

REGISTER_COMPONENT(FW2SystemRoot);

Routine FW2SystemRoot::PlayInitialPromise() {
    using enum Platform::PermissionState;
    const auto permission = Runtime::Use<Platform::IPermissions>().Check(Platform::WriteStoragePermission);
    Log::Info("ARP: {}", permission == ShouldAsk ? "Should Ask Permission"
                         : permission == Granted ? "Granted"
                                                 : "Denied");
    co_await NextFrame();
    if (permission != ShouldAsk) co_return;

    // The scene is handed the request, and its deferred must be completed for this routine to go
    // on. Only then is the scene unloaded.
    const PermissionRequestData request;
    co_await LoadScenePromise(SceneType::PermissionRequestUI, request);
    co_await request.onCompleteDeferred.GetPromise();
    co_await UnloadScenePromise(SceneType::PermissionRequestUI);
}

// The prettyloader's bundles and scene come first. No progress can be shown until the Preloader
// scene is loaded as well, since setting it needs that scene's preloader, and so does the camera
// that the canvas is given.
Routine FW2SystemRoot::LoadPreloaders() {
    co_await NextFrame();
    co_await AssetLoader::Instance()->LoadBundlesPromise(BundleConstants::PRETTYLOADER_LOAD_BUNDLES);
    co_await LoadScenePromise(SceneType::Prettyloader);
    co_await AssetLoader::Instance()->LoadBundlesPromise(BundleConstants::PRELOADER_LOAD_BUNDLES);
    co_await LoadScenePromise(SceneType::Preloader);
    ShowProgress(Progress::DidLoadPreloader);
    Manager().SetPrettyloaderPriority(true);
    ShowProgress(Progress::DidSetPrettyloaderPriorityTrue);
    Manager().SetPrettyloaderCanvasCamera(QuillManager::PreloaderCamera());
    co_await Manager().ShowPrettyloaderUI();
    ShowProgress(Progress::DidShowPrettyLoaderUI);
    co_await LoadSystemPromise(SceneType::DataServices);
    ShowProgress(Progress::DidLoadDataService);
}

void FW2SystemRoot::PrepareGameFsm(FsmState& start, FsmState& end) {
    const std::string& quit = end.GetName();
    start.OnEnter(this, &FW2SystemRoot::OnSystemStart)
        .AddTransition(SYSTEM_MENU, "MainMenu")
        .AddTransition(SYSTEM_MAP, "Map")
        .AddTransition(SYSTEM_GAME, "Game");
    systemFsm.AddState("MainMenu")
        .OnEnter([this] { StartRoutine(RunChain(FW2SystemState::MainMenu, LoadMainMenu())); })
        .AddTransition(SYSTEM_MAP, "Map")
        .AddTransition(SYSTEM_GAME, "Game")
        .AddTransition(SYSTEM_QUIT, quit)
        .AddTransition(SYSTEM_RELOAD, "Restart");
    systemFsm.AddState("Map")
        .OnEnter([this] {
            // When the onboarding skips the map, no map chain starts: TryAutoPlay publishes
            // EnterGameSignal and the machine goes on to Game.
            if (!TryAutoPlay()) StartRoutine(RunChain(FW2SystemState::Map, LoadMap()));
        })
        .AddTransition(SYSTEM_MENU, "MainMenu")
        .AddTransition(SYSTEM_GAME, "Game")
        .AddTransition(SYSTEM_QUIT, quit)
        .AddTransition(SYSTEM_RELOAD, "Restart");
    // The only state with a transition to itself, so that a level can lead straight to another
    // level or to a replay.
    systemFsm.AddState("Game")
        .OnEnter([this] { StartRoutine(RunChain(FW2SystemState::Game, LoadGame())); })
        .AddTransition(SYSTEM_MAP, "Map")
        .AddTransition(SYSTEM_GAME, "Game")
        .AddTransition(SYSTEM_QUIT, quit)
        .AddTransition(SYSTEM_RELOAD, "Restart");
    systemFsm.AddState("Restart")
        .OnEnter(this, &FW2SystemRoot::OnRestart)
        .AddTransition(SYSTEM_MENU, "MainMenu")
        .AddTransition(SYSTEM_MAP, "Map")
        .AddTransition(SYSTEM_GAME, "Game");
}

void FW2SystemRoot::InitializeSystemListeners() {
    // Held from here until the first RunChain takes it over; later chains make their own.
    Receive<SystemManagerLoaded>([this] { _arrival = std::make_unique<Arrival>(); });
    Receive<SystemQuitGameConfirmed>([this] { systemFsm.SendEvent(SYSTEM_QUIT); });
    // Passing false means that a reload is not taken for a repeat of the running load: it waits
    // for that load to end.
    Receive<SystemReloadData>([this] { Navigate([this] { systemFsm.SendEvent(SYSTEM_RELOAD); }, false); });
    Receive<EnterMainMenuSignal>(
        [this] { Navigate([this] { systemFsm.SendEvent(SYSTEM_MENU); }, _loading == FW2SystemState::MainMenu); });
    // The signal is copied into the request, which may run much later. The checks are stored only
    // when the map is really entered, so a dropped or replaced request leaves them alone.
    Receive<EnterMapSignal>([this](const EnterMapSignal& map) {
        const auto enter = [this, map] {
            _mapLoadChecks = map.mapLoadData;
            systemFsm.SendEvent(SYSTEM_MAP);
        };
        Navigate(enter, _loading == FW2SystemState::Map);
    });
    Receive<EnterGameSignal>([this](const EnterGameSignal& game) {
        // While venue 1, level 3 is loading, a second request for it is dropped, but one for level
        // 4 waits its turn.
        const bool isSameLevel = game.venue == _activeVenue && game.level == _activeLevel;
        Navigate([this, game] { EnterGame(game); }, _loading == FW2SystemState::Game && isSameLevel);
    });
}

// With nothing loading, the request runs at once. Otherwise a repeat of the current destination is
// dropped, and anything else takes the single waiting place: if a level and then the menu are
// asked for during a map load, only the menu follows.
void FW2SystemRoot::Navigate(std::function<void()> request, bool isBeingLoaded) {
    if (!_loading) {
        request();
    } else if (!isBeingLoaded) {
        _pendingNavigation = std::move(request);
    }
}

// The event goes last, because entering Game starts LoadGame, which takes its scene and music from
// _activeVenue. As all this is part of the request, a waiting one does not change the level that
// is still loading.
void FW2SystemRoot::EnterGame(const EnterGameSignal& level) {
    _activeVenue = level.venue;
    _activeLevel = level.level;
    PlayerDataController::Get().TakePlayerInfoSnapshot();
    VenueDataController::Get().TakeVenueInfoSnapshot(level.venue);
    LevelProgressionController::Get().SetVenueLevel(level.venue, level.level);
    systemFsm.SendEvent(SYSTEM_GAME);
}

void FW2SystemRoot::OnSystemStart() {
    PurchaseManager::Instance()->Init();
    // With a level among the launch options, the developer scene is added and no first screen is
    // chosen here.
    if (!Runtime::Get<LaunchOptions>().level.empty()) {
        Scenes::Load("DeveloperStart", LoadSceneMode::Additive);
        return;
    }
    auto& onBoarding = OnBoardingController::Get();
    // True only if both menu and map are skipped, which is when the first screen is a level.
    AudioManager::Get().InitializeBGM(onBoarding.SkipMainMenu() && onBoarding.SkipWorldMap());
    GoToFirstScreen();
}

void FW2SystemRoot::OnRestart() {
    StatsDataController::Get().DailyQuestValidationCheck();
    GoToFirstScreen();
}

// The menu comes first unless it is skipped; then a level if the map is skipped too, and otherwise
// the map. The map is asked for by signal, which also sets _mapLoadChecks back to the signal's
// defaults.
void FW2SystemRoot::GoToFirstScreen() {
    if (!OnBoardingController::Get().SkipMainMenu()) {
        systemFsm.SendEvent(SYSTEM_MENU);
    } else if (!TryAutoPlay()) {
        Publish(EnterMapSignal{});
    }
}

bool FW2SystemRoot::TryAutoPlay() {
    auto& onBoarding = OnBoardingController::Get();
    if (!onBoarding.SkipWorldMap()) return false;
    Publish(EnterGameSignal{.venue = 0, .level = onBoarding.GetAutoPlayLevel()});
    return true;
}

Routine FW2SystemRoot::RunChain(FW2SystemState destination, Routine chain) {
    Time::SetScale(1);  // What is being left may be a paused level.
    // From here until the reset below, Navigate holds or drops requests.
    _loading = destination;
    // Until the place is there; what it shows by itself on arrival takes the back key over.
    const auto arrival = _arrival ? std::move(_arrival) : std::make_unique<Arrival>();
    // As a routine of its own, so that one that throws does not leave every later request waiting.
    co_await StartRoutine(std::move(chain)).Completion();
    // Must come before the waiting request, which may start another chain that sets _loading to
    // its own destination; a later reset would wipe that out.
    _loading.reset();
    // The slot is emptied before the call, so that a request queued during it is kept.
    if (const auto request = std::exchange(_pendingNavigation, nullptr)) request();
}

Routine FW2SystemRoot::LoadMainMenu() {
    const bool batterySaver = PlayerDataController::Get().BatterySaver();
    co_await NextFrame();
    co_await Manager().LoadPrettyloader();
    Time::SetTargetFrameRate(batterySaver ? LOADING_FPS_BSAVER : LOADING_FPS);
    // Nothing is purged on the way to the menu; the bar just passes the two marks that PurgeAssets
    // shows in the other chains.
    ShowProgress(Progress::DidObjectRecyclerPrepurge);
    ShowProgress(Progress::DidAssetLoaderPrepurge);
    co_await LoadScenePromise(SceneType::MainMenuUI, LoadSceneMode::Single);
    co_await ShowProgressForAFrame(Progress::DidLoadMainMenu);
    co_await LoadScenePromise(SceneType::VersionUpdateUI);
    co_await ShowProgressForAFrame(Progress::DidLoadVersionUpdate);
    // Like the update prompt, it shows only if there is something: here, rewards from the studio's other games.
    co_await LoadScenePromise(SceneType::CrossTitleRewardUI);
    co_await ShowProgressForAFrame(Progress::Complete);
    Time::SetTargetFrameRate(batterySaver ? MAP_FPS_BSAVER : MAP_FPS);

    // Without its progress bar the prettyloader stays, as the picture behind the menu.
    co_await Manager().HidePrettyloaderUI();
    // Camera and layer change before the preloader is hidden, so that the picture is already
    // behind the menu when the screen is uncovered.
    Manager().SetPrettyloaderCanvasCamera(QuillManager::MainCamera());
    Manager().SetPrettyloaderPriority(false);
    AudioManager::Get().PlayWorldBGM();
    Publish(MainMenuLoaded{});
    _lastState = FW2SystemState::MainMenu;
    co_await QuillManager::HidePreloader();
}

Routine FW2SystemRoot::LoadMap() {
    const bool batterySaver = PlayerDataController::Get().BatterySaver();
    co_await NextFrame();
    // Touches stay off until EnableGenericTouches near the end of the chain, so whatever is added
    // in between has to let the chain get there.
    Publish(DisableGenericTouches{});
    co_await ShowPreloaderFromStart();
    co_await PurgeAssets(batterySaver ? LOADING_FPS_BSAVER : LOADING_FPS);
    // Has to follow PurgeAssets, which would unload these bundles again.
    co_await AssetLoader::Instance()->LoadBundlesPromise(BundleConstants::MAP_UI_BUNDLES);
    co_await LoadPlace({SceneType::Map, Progress::DidLoadMapScene},
                       {
                           {SceneType::LevelUpUI, Progress::DidLoadLevelUpScene},
                           {SceneType::LoginBonusUI, Progress::DidLoadLoginBonusScene},
                           {SceneType::PlayerHeaderUI, Progress::DidLoadPlayerHeaderScene},
                           {SceneType::MapButtonsUI, Progress::DidLoadMapButtonsScene},
                           {SceneType::VenueUI, Progress::DidLoadVenueScene},
                           {SceneType::NeedMoreUI, Progress::DidLoadNeedMore},
                       });
    co_await TryLoadDialogueWorldMap();
    ShowProgress(Progress::DidLoadMapDialogue);
    co_await LoadScenePromise(SceneType::MapTutorialUI);
    ShowProgress(Progress::DidLoadMapTutorialScene);
    co_await ObjectRecycler::LoadAllRecyclableLists();
    ShowProgress(Progress::DidLoadRecyclableLists);
    AudioManager::Get().LoadWorldBGM();

    co_await WaitPromise(MapSettleSeconds);
    // Sent after the settling time but before the screen is uncovered, so the player does not see
    // the map change.
    Publish(UpdateMap{});
    ShowProgress(Progress::DidUpdateMap);
    ShowProgress(Progress::Complete);
    AudioManager::Get().PlayWorldBGM();
    Time::SetTargetFrameRate(batterySaver ? MAP_FPS_BSAVER : MAP_FPS);
    co_await HidePreloaders();
    Publish(EnableGenericTouches{});
    Publish(DidShowMap{});
    _lastState = FW2SystemState::Map;
    // The checks that came with the EnterMapSignal go out last, when the map is visible and
    // accepts touches.
    Publish(_mapLoadChecks);
}

Routine FW2SystemRoot::LoadGame() {
    const bool batterySaver = PlayerDataController::Get().BatterySaver();
    co_await NextFrame();
    Publish(DisableGenericTouches{});
    AudioManager::Get().StopIngameBGM();
    TouchManager::ClearActiveTouches();
    co_await ShowPreloaderFromStart();
    co_await PurgeAssets(batterySaver ? LOADING_FPS_BSAVER : LOADING_FPS);
    // GetGameScene reads _activeVenue, which EnterGame set before this chain began.
    co_await LoadPlace({GetGameScene(), Progress::DidLoadGameScene},
                       {
                           {SceneType::GameUI, Progress::DidLoadGameUIScene},
                           {SceneType::PatronManager, Progress::DidLoadPatronManagerScene},
                           {SceneType::NeedMoreUI, Progress::DidLoadNeedMore},
                       });
    co_await TryLoadDialogueInGame();
    ShowProgress(Progress::DidLoadDialogueScene);
    co_await ObjectRecycler::LoadAllRecyclableLists();
    ShowProgress(Progress::DidLoadRecyclables);
    // Venues count from 0 and the music from 1, so venue 0 asks for number 1.
    AudioManager::Get().LoadInGameBGM(_activeVenue + 1);

    co_await WaitPromise(GameSettleSeconds);
    // Tells listeners that the scenes are there while the loading screen still covers them. The
    // level itself starts with StartLevelSignal, after the screen is gone.
    Publish(GameSceneLoaded{});
    ShowProgress(Progress::DidLoadGameSceneEvent);
    co_await ShowProgressForAFrame(Progress::Complete);
    Time::SetTargetFrameRate(batterySaver ? INGAME_FPS_BSAVER : INGAME_FPS);
    co_await HidePreloaders();
    Publish(EnableGenericTouches{});
    _lastState = FW2SystemState::Game;
    Publish(StartLevelSignal{});
    AudioManager::Get().PlayInGameBGM();
}

Routine FW2SystemRoot::ShowPreloaderFromStart() {
    // _lastState stays at Start until a first chain has got through, so this skips the covering
    // only for the first place.
    if (_lastState == FW2SystemState::Start) co_return;  // The prettyloader is still up.
    co_await NextFrame();
    AnnouncePreloader(PreloaderType::Default);
    ShowProgress(Progress::Empty);
    co_await QuillManager::ShowPreloader();
    // Done once the preloader covers the screen. Coming from the menu, this removes the picture
    // behind it; without a prettyloader it does nothing.
    Manager().UnloadPrettyloader();
}

Routine FW2SystemRoot::PurgeAssets(int frameRate) {
    Time::SetTargetFrameRate(frameRate);
    // A level that was left half way must not play on without its pooled objects.
    for (const Ref<VenueRoot>& level : Scenes::FindAll<VenueRoot>()) level->Owner()->SetActive(false);
    // The pooled objects go before the bundles, so that none is left using assets that are being
    // unloaded.
    co_await ObjectRecycler::PurgeAll();
    ShowProgress(Progress::DidObjectRecyclerPrepurge);
    co_await NextFrame();
    // On the first load the start-up loading screens are still in use, so their bundles are kept.
    if (_lastState == FW2SystemState::Start) {
        AssetLoader::Instance()->UnloadAllBundlesExcept(BundleConstants::LOADER_BUNDLES);
    } else {
        AssetLoader::Instance()->UnloadAllBundles();
    }
    ShowProgress(Progress::DidAssetLoaderPrepurge);
}

// Both parameters are taken by value, so the coroutine owns them while it is suspended. The
// companions load one after another in list order, so their milestones should be listed in rising
// order.
Routine FW2SystemRoot::LoadPlace(Companion place, std::vector<Companion> companions) {
    co_await LoadScenePromise(place.scene, LoadSceneMode::Single);
    ShowProgress(place.progress);
    co_await NextFrame();
    for (const auto& [scene, progress] : companions) {
        co_await LoadScenePromise(scene);
        ShowProgress(progress);
    }
}

Routine FW2SystemRoot::HidePreloaders() {
    // Normally true just for a first load that goes straight to the map or a level, since
    // ShowPreloaderFromStart removes the prettyloader in later ones.
    const bool isPrettyloaderUp = Manager().PrettyloaderIsActive();
    co_await NextFrame();
    if (isPrettyloaderUp) {
        // The quick screen only covers the swap: the windows that have registered by now still need the back key.
        AnnouncePreloader(PreloaderType::Quick);
        co_await QuillManager::ShowPreloader(SequenceWindows::Keep);
        // The prettyloader is destroyed behind the quick screen, and before the bundles it came
        // from are unloaded.
        Manager().UnloadPrettyloader();
        co_await AssetLoader::Instance()->UnloadBundlesPromise(BundleConstants::PRETTYLOADER_UNLOAD_BUNDLES);
    }
    co_await QuillManager::HidePreloader();
}

void FW2SystemRoot::AnnouncePreloader(PreloaderType type) {
    Publish(WillShowPreloader{type, _activeVenue, static_cast<std::uint16_t>(_activeLevel)});
}

// The caller awaits the result either way, so an empty Promise has to count as finished.
Promise FW2SystemRoot::TryLoadDialogueWorldMap() {
    if (!LevelProgressionController::Get().HasDialogue(DialogueTrigger::WorldMapLoaded)) return {};
    return LoadScenePromise(SceneType::DialogueOverlay, DialogueSceneData(false));
}

Promise FW2SystemRoot::TryLoadDialogueInGame() {
    const auto& story = LevelProgressionController::Get();
    // The overlay is loaded once for the whole level, so dialogue at either end is reason enough.
    if (!story.HasDialogue(DialogueTrigger::LevelStart) && !story.HasDialogue(DialogueTrigger::LevelEnd)) return {};
    return LoadScenePromise(SceneType::DialogueOverlay, DialogueSceneData(true));
}

// Every venue other than EnchantmentShop uses the DavezizePotions scene.
SceneType FW2SystemRoot::GetGameScene() const {
    const bool isRadorodu = static_cast<VenueEnum>(_activeVenue) == VenueEnum::EnchantmentShop;
    return isRadorodu ? SceneType::RadoroduEnchantments : SceneType::DavezizePotions;
}

}  // namespace Fizzwick2
