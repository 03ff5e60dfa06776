#include "app/SystemSignalRouterService.h"
#include "engine/core/Input.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "framework/SystemSignals.h"
#include "framework/input/InputSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/MapSignals.h"
#include "screens/market/MarketSignals.h"
#include "screens/sync/SyncConflictSceneData.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

struct Window : Object, ISequenceWindow {
    bool TryCloseWindow() override {
        ++asked;
        return takesKey;
    }

    bool takesKey = true;
    int asked = 0;
};

class NavigationTest : public Testing::GameTest {
protected:
    Object owner;
};

TEST_F(NavigationTest, AReloadOverAPausedLevelStillEnds) {
    LaunchAt("1:9");
    Time::SetScale(0);
    MessageBroker::Publish(SystemReloadData{});
    EXPECT_EQ(Play("loaded")["state"], "Map");
}

TEST_F(NavigationTest, OnlyTheLatestRequestWaitsForTheLoadAndARepeatIsDropped) {
    LaunchAt("map:1:9");
    std::vector<int> started;
    MessageBroker::Receive<StartLevelSignal>(
        &owner, [&] { started.push_back(LevelProgressionController::Get().GetActiveLevel()); });

    for (const int level : {1, 1}) MessageBroker::Publish(EnterGameSignal{.level = level});
    Play("loaded");
    for (const int level : {2, 3, 4, 2}) MessageBroker::Publish(EnterGameSignal{.level = level});
    Play("loaded");
    EXPECT_THAT(started, testing::ElementsAre(1, 2, 4));
}

TEST_F(NavigationTest, AWindowOfTheFirstLevelKeepsTheBackKeyWhenTheLoadingScreensSwap) {
    Window older, level, tooltip;
    tooltip.takesKey = false;
    Launch({.launch = {.level = "1:9"}});
    MessageBroker::Receive<GameSceneLoaded>(&owner, [&] {
        QuillManager::ClearSequenceWindows();
        for (Window* window : {&older, &level, &tooltip}) QuillManager::RegisterSequenceWindow(window);
    });
    Play("loaded; back; wait 0.5");
    EXPECT_EQ(std::tuple(older.asked, level.asked, tooltip.asked), std::tuple(0, 1, 1));
    EXPECT_FALSE(Sees("Leave"));
}

TEST_F(NavigationTest, WhenNoWindowTakesTheBackKeyItOpensTheQuitDialogAndThenOnlyClosesIt) {
    Window older, newer;
    older.takesKey = newer.takesKey = false;
    LaunchAt("map:1:9");
    Play("wait 0.5");  // Past the map's arrival, which takes the key until its checks are done.
    for (Window* window : {&older, &newer}) QuillManager::RegisterSequenceWindow(window);
    Play("back; wait 0.6");
    EXPECT_TRUE(Sees("Leave"));
    Play("back; wait 0.6");
    EXPECT_FALSE(Sees("Leave"));
    EXPECT_EQ(std::tuple(older.asked, newer.asked), std::tuple(1, 1));
}

TEST_F(NavigationTest, ABackKeyWhileAWindowOpensIsSwallowedAndNeverAsksToQuit) {
    LaunchAt("map:1:9");
    // Some screens begin loading in the frame of the tap, others on the frame after it.
    for (const auto& [button, screen] : {std::pair{"Settings", "SettingsUI"},
                                         {"Quests", "DailyQuestsUI"},
                                         {"NextLevel", "LevelDetailsUI"},
                                         {"OpenProfile", "ProfileUI"}}) {
        // From the frame after the tap, while the screen loads, is built and plays its opening.
        for (const int frames : {0, 1, 2, 3, 5, 8, 13}) {
            SCOPED_TRACE(fmt::format("back {} frames after tapping {}", frames, button));
            Play(fmt::format("tap {}; wait {}; back; wait 1", button, frames / 60.0));
            EXPECT_FALSE(Sees("Leave"));
            EXPECT_TRUE(Engine::Scenes::IsLoaded(screen));
            for (int back = 0; back < 3 && Engine::Scenes::IsLoaded(screen); ++back) Play("back; wait 1");
            EXPECT_FALSE(Engine::Scenes::IsLoaded(screen));
        }
    }
    Play("back; until QuitDialog 1");
}

/// A button that opens a window or a screen: where it is, what to do to reach it, and something that is in sight
/// only while what it opens is open.
struct WayIn {
    std::string_view button;
    std::string_view opened;
    std::string_view before = "";
    std::string_view level = "map:1:12";  ///< Empty for the title.
    bool goesAway = false;                ///< The button's own window closes, and must be reached again.
};

void PrintTo(const WayIn& way, std::ostream* out) {
    *out << way.button;
}

constexpr std::string_view Title = "until Start 20; wait 2; tap ClaimParcel";
constexpr std::string_view SystemSettings = "tap Settings; wait 1; tap SystemTab";
constexpr std::string_view Paused = "wait 3; tap Pause";

const WayIn WaysIn[] = {
    {"MapButtonsUI/Bar/OpenVenue", "VenueUI/Frame/Window/Grid/List"},
    {"Map/World/Davezize/Building", "VenueUI/Frame/Window/Grid/List"},
    {"Map/World/Davezize/Banner", "VenueUI/Frame/Window/Grid/List"},
    {"Map/World/Radorodu/Building", "ComingSoonUI/Frame/Close"},
    {"MapButtonsUI/Corner/Settings", "SettingsUI/Frame/Content/AudioTab"},
    {"MapButtonsUI/Bar/NextLevel", "LevelDetailsUI/Frame/Content/Details/Rules/Column0"},
    {"MapButtonsUI/Bar/Quests", "DailyQuestsUI/Frame/Close"},
    {"MapButtonsUI/Bar/Patrons", "PatronUI/Collection/Frame/Content/Sort"},
    {"MapButtonsUI/Bar/Workers", "WorkerUI/Collection/Frame/Content/Grid/List"},
    {"MapButtonsUI/Bar/Market", "MarketUI/Frame/Content/GemsTab"},
    {"BuyCoins", "MarketUI/Frame/Content/GemsTab"},
    {"BuyGems", "MarketUI/Frame/Content/GemsTab"},
    {"OpenProfile", "ProfileUI/Frame/Close"},
    {"EditAvatar", "ProfilePopups/AvatarPicker/Frame/Content/Grid/List", "tap OpenProfile"},
    {"LevelInfo", "ProfilePopups/LevelFrame/Frame/Close", "tap OpenProfile"},
    {"EditName", "NameChooserUI/Frame/Content/NameField", "tap OpenProfile"},
    {"bart/Card", "PatronUI/PatronDetails/Frame/Content/LevelUp", "tap Patrons"},
    {"PatronUI/Collection/Frame/Content/Host", "PatronPartyUI/Hall/Frame/Content/Parties/Back", "tap Patrons"},
    {"lizz/Card", "WorkerUI/WorkerDetails/Frame/Content/Mana", "tap Workers"},
    {"Offer", "StoreSheet/Frame/Content/Confirm", "tap Market"},
    {"LevelCell", "LevelDetailsUI/Frame/Content/Details/Rules/Column0", "tap OpenVenue"},
    {"single_tabletop", "VenueUI/ShopWindow/Frame/Close", "tap OpenVenue; wait 1; tap ShopTab"},
    {"Worker0", "WorkerSummonUI/Summon/Frame/Content/Slot0/Preview", "tap NextLevel"},
    {"LevelDetailsUI/Frame/Content/Details/Upgrades", "VenueUI/Frame/Window/Grid/List", "tap NextLevel", "map:1:12",
     true},
    {"ChooseLanguage", "SettingsPopups/Languages/Frame/Content/Choices/Language", SystemSettings},
    {"ResetData", "SettingsPopups/ResetFrame/Frame/Close", SystemSettings},
    {"Options", "SettingsUI/Frame/Content/AudioTab", Title, ""},
    {"MainMenuUI/Buttons/Connect", "ConnectFrame/Frame/Content/LogIn", Title, ""},
    {"Pause", "GameUI/Windows/PauseMenu/Frame/Content/Buttons/Resume", "wait 3", "1:12"},
    {"Recipes", "RecipeListUI/RecipeBook/Frame/Content/Pages/Scroll", Paused, "1:12"},
    {"OpenOptions", "GameUI/Windows/Options/Frame/Content/Audio/Music/Slider", Paused, "1:12"},
    {"PauseMenu/Frame/Content/Buttons/Quit", "GameUI/Windows/Modal/Frame/Content/Confirm", Paused, "1:12"},
    {"Results/Buttons/DoubleCoins", "DoubleCoinsOffer/Frame/Content/WatchVideo", "autoplay; wait 12", "1:5"},
};

class EveryWayIn : public Testing::GameTest, public testing::WithParamInterface<WayIn> {
protected:
    void Reach() {
        const WayIn& way = GetParam();
        if (!way.before.empty()) Play(fmt::format("{}; wait 1", way.before));
    }

    /// Taps the button and presses the back key so many frames after the frame of the tap: 0 is that same frame.
    void TapAndBack(int frames) {
        const WayIn& way = GetParam();
        Play(fmt::format("down 0 {}", way.button));
        if (frames == 0) Engine::Input::QueueKey(Engine::Key::Back);
        Play(fmt::format("up 0 {}", way.button));
        if (frames > 0) Play(fmt::format("wait {}; back", (frames - 1) / FramesPerSecond));
    }

    static constexpr float FramesPerSecond = 60;
};

TEST_P(EveryWayIn, SwallowsABackKeyWhileItOpensAndTheNextOneClosesIt) {
    const WayIn& way = GetParam();
    if (way.level.empty()) {
        Launch();
        Play("loaded");
    } else {
        LaunchAt(std::string(way.level));
    }
    Play("wait 1");
    for (int frames = 0; frames <= 15; ++frames) {
        SCOPED_TRACE(fmt::format("back {} frames after the tap", frames));
        if (frames == 0 || way.goesAway) Reach();
        TapAndBack(frames);
        Play("wait 1");
        EXPECT_FALSE(Sees("QuitDialog"));
        EXPECT_TRUE(Sees(way.opened)) << "the back key meanwhile was swallowed";
        Play("back; wait 1");
        EXPECT_FALSE(Sees("QuitDialog"));
        ASSERT_FALSE(Sees(way.opened)) << "the next back key closed it";
    }
}
INSTANTIATE_TEST_SUITE_P(Buttons, EveryWayIn, testing::ValuesIn(WaysIn), [](const auto& way) {
    std::string name(way.param.button);
    std::ranges::replace_if(
        name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name;
});

/// Whether the quit dialog is open, from the frame of the key that asked for it. There is none before the game's
/// managers have come.
bool AsksToQuit() {
    const Ref<QuillManager> manager = QuillManager::Instance();
    return manager && manager->Owner()->Find("QuitDialog")->IsActiveSelf();
}

/// A test that begins in a level, on the map before one, or, if that is empty, in a new player's game before its first
/// frame.
class Somewhere : public Testing::GameTest {
protected:
    void BeginAt(std::string_view at) {
        if (at.empty()) return Launch();
        LaunchAt(std::string(at));
    }
};

/// A way somewhere: where it begins (a level, the map before one, or a new player's game if empty), what leads up to
/// the step that sets off, that step, and what comes by itself once the place is there, if anything.
struct Arrival {
    std::string_view name;
    std::string_view at;
    std::string before;
    std::string_view leave;
    std::string_view comes;
};

void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << arrival.name;
}

const Arrival Arrivals[] = {
    {"AfterAWonLevel", "1:5", "autoplay; wait 12", "tap Results/Buttons/Next", "WorkerUnlock/Continue"},
    {"AfterALostLevel", "1:12", "wait 200", "tap Results/Buttons/Home", ""},
    {"AfterSigningIn", "map:1:12", std::string(SystemSettings), "tap Account", "ClaimGift"},
    {"ANewPlayersStart", "", "", "", "ClaimParcel"},
    // Whose start has a level up waiting.
    {"AReturningPlayersStart", "", fmt::format("{}; wait 3; follow 3; wait 5", Title), "restart",
     "LevelUpUI/PlayerLevelUp/Exit/Collect"},
    {"IntoTheFirstLevel", "", fmt::format("{}; wait 1; tap Play", Title), "tap Accept", "DialogueOverlay/Stage/Skip"},
    {"SigningInOnTheTitle", "", fmt::format("{}; wait 1; tap Connect", Title), "tap LogIn", ""},
};

/// A back key in every frame, where the game turns the key into a signal: the game itself takes no more than one in
/// half a second.
struct BackKeyInEveryFrame : Component {
    void Update() override { MessageBroker::Publish(SystemBackButtonPressed{}); }

    REFLECT(BackKeyInEveryFrame, Component);
};
REGISTER_COMPONENT(BackKeyInEveryFrame);

class EveryArrival : public Somewhere, public testing::WithParamInterface<Arrival> {
protected:
    /// From the moment that the game turns keys into signals.
    void PressBackInEveryFrame() {
        if (_pressing) return;
        const auto keys = Engine::Scenes::FindAll<SystemSignalRouterService>();
        if (!keys.empty()) _pressing = keys.front()->Owner()->AddComponent<BackKeyInEveryFrame>();
    }

    Ref<BackKeyInEveryFrame> _pressing;
};

/// From the step that sets off until the place is there and what comes by itself has come, a back key at each frame:
/// each is swallowed, so that one run tries them all.
TEST_P(EveryArrival, NeverAsksToQuitAndLeavesTheBackKeyToWhatComes) {
    const Arrival& arrival = GetParam();
    constexpr float FramesPerSecond = 60;  // As the driver steps.
    constexpr int MostFrames = 20 * FramesPerSecond;
    const std::string frame = fmt::format("wait {}", 1 / FramesPerSecond);
    BeginAt(arrival.at);
    if (!arrival.before.empty()) Play(fmt::format("{}; wait 1", arrival.before));
    if (!arrival.leave.empty()) Play(arrival.leave);
    bool hasLeft = false;
    const auto hasCome = [&] {
        return hasLeft && Drive::HasArrived() && (arrival.comes.empty() || Sees(arrival.comes));
    };
    int frames = 0;
    for (; frames < MostFrames && !hasCome(); ++frames) {
        PressBackInEveryFrame();
        Play(frame);
        ASSERT_FALSE(AsksToQuit()) << "a back key " << frames << " frames after setting off";
        hasLeft |= !Drive::HasArrived();
    }
    EXPECT_LT(frames, MostFrames);
    _pressing->SetEnabled(false);
    if (arrival.comes.empty()) return;
    // What came answers the key itself: the worker's celebration goes on, the daily gift must be claimed, the parcel
    // waits for the next time, the story skips ahead.
    Play("wait 2; back; wait 1");
    EXPECT_FALSE(AsksToQuit());
}
INSTANTIATE_TEST_SUITE_P(Places, EveryArrival, testing::ValuesIn(Arrivals),
                         [](const auto& arrival) { return std::string(arrival.param.name); });

void Nothing() {}

/// A window with a Close or a No that EveryWayIn does not open: where it begins, what to do first in code, then by
/// script and then in code again, something that is in sight only while it is open, and something that its Close or
/// No leaves in sight.
struct CloseOrNo {
    std::string_view name;
    std::string_view at;
    void (*prepare)();
    std::string before;
    std::string_view opened;
    std::string_view stays;
    void (*thenPrepare)() = Nothing;
};

void PrintTo(const CloseOrNo& window, std::ostream* out) {
    *out << window.name;
}

void Penniless() {
    PlayerDataController::Get().SpendCoins(PlayerDataController::Get().Coins());
}

void AConflict() {
    SyncConflictSceneData conflict;
    conflict.localData = conflict.cloudData = std::make_shared<PlayerData>();
    conflict.conflictResolutionAction = [](PlayFabSyncResolution) { ADD_FAILURE() << "the conflict was answered"; };
    SceneBehaviour::LoadScenePromise(SceneType::SyncConflictUI, conflict);
}

void Gems() {
    PlayerDataController::Get().EarnPremium(500);
}

void APatronToRaise() {
    PatronDataController::Get().EarnPatronTokens("bart", 20);
}

void AVenueToUnlock() {
    SceneBehaviour::LoadScenePromise(SceneType::VenueUnlockUI);
}

void ShowAVenueToUnlock() {
    MessageBroker::Publish(ShowVenueUnlock{1});
}

void TooFewGems() {
    MessageBroker::Publish(LoadNeedMoreGemsSignal{5});
}

void TooLittleMana() {
    MessageBroker::Publish(LoadNeedMoreManaSignal{5});
}

void NoVideo() {
    MessageBroker::Publish(ShowNoAvailableAdsSignal{});
}

void ASkippedVideo() {
    MessageBroker::Publish(ShowFailedAdsSignal{});
}

const CloseOrNo ClosesOrNos[] = {
    {"HouseRules", "", Nothing, fmt::format("{}; wait 1; tap Play", Title), "ImportantNoticeUI/Frame/Content/Accept",
     "MainMenuUI/Buttons/Start/Play"},
    {"QuiteSure", "map:1:12", AConflict, "wait 1; tap KeepLocal", "ConfirmSync/Cancel", "KeepLocal"},
    {"AParcel", "", Nothing, "until ClaimParcel 20", "ClaimParcel", "MainMenuUI/Buttons/Start/Play"},
    {"ALevelUp", "", Nothing, fmt::format("{}; wait 3; follow 3; wait 5; restart; until Collect 20", Title), "Collect",
     "MapButtonsUI/Bar/NextLevel"},
    {"ANewWorker", "1:5", Nothing,
     "autoplay; wait 12; tap Results/Buttons/Next; loaded; until WorkerUnlock/Continue 10", "WorkerUnlock/Continue",
     "MapButtonsUI/Bar/NextLevel"},
    {"APatronsLevelUp", "map:1:12", APatronToRaise, "tap Patrons; wait 1; tap bart; wait 1; tap LevelUp",
     "PatronLevelUp/Level", "PatronDetails/Frame/Close"},
    {"AVenueToUnlock", "map:1:12", AVenueToUnlock, "wait 0.2", "VenueUnlockUI/Frame/Close",
     "MapButtonsUI/Bar/NextLevel", ShowAVenueToUnlock},
    {"TheBoost", "map:1:12", Nothing,
     "tap Davezize/CoinBubble/Boost; wait 1; tap FurnishingsTab; tap coins; wait 1; tap ShopWindow/Boost",
     "BoostWindow/Boosted/Amount", "ShopWindow/Frame/Close"},
    {"ATrade", "map:1:12", Gems, R"(tap Market; wait 1; tap CoinsTab; wait 1; tap "Jingling Purse")",
     "ConfirmTrade/Frame/Close", "MarketUI/Frame/Close"},
    {"HowPartiesWork", "map:1:12", Nothing,
     "tap Patrons; wait 1; tap PatronUI/Collection/Frame/Content/Host; wait 1; tap Potluck; wait 1; tap HowItWorks",
     "Mechanics/Close", "HowItWorks"},
    {"NeedMoreCoins", "map:1:12", Penniless,
     "tap OpenVenue; wait 1; tap ShopTab; wait 1; tap single_tabletop; wait 1; tap ShopWindow/Frame/Content/Offer/Buy",
     "NeedCoins/Frame/Close", "ShopWindow/Frame/Close"},
    {"NeedMoreGems", "map:1:12", TooFewGems, "", "NeedGems/Frame/Close", "MapButtonsUI/Bar/NextLevel"},
    {"NeedMoreMana", "map:1:12", TooLittleMana, "", "NeedMana/Frame/Close", "MapButtonsUI/Bar/NextLevel"},
    {"NoVideo", "map:1:12", NoVideo, "", "NoAds/Frame/Close", "MapButtonsUI/Bar/NextLevel"},
    {"ASkippedVideo", "map:1:12", ASkippedVideo, "", "FailedAd/Frame/Close", "MapButtonsUI/Bar/NextLevel"},
};

class EveryCloseOrNo : public Somewhere, public testing::WithParamInterface<CloseOrNo> {};

TEST_P(EveryCloseOrNo, TheBackKeyPressesIt) {
    const CloseOrNo& window = GetParam();
    BeginAt(window.at);
    window.prepare();
    Play(window.before);
    window.thenPrepare();
    Play("wait 2");
    ASSERT_TRUE(Sees(window.opened));
    Play("back; wait 1.5");
    EXPECT_FALSE(Sees(window.opened));
    EXPECT_TRUE(Sees(window.stays));
    EXPECT_FALSE(AsksToQuit());
}
INSTANTIATE_TEST_SUITE_P(Windows, EveryCloseOrNo, testing::ValuesIn(ClosesOrNos),
                         [](const auto& window) { return std::string(window.param.name); });

TEST_F(NavigationTest, RawTouchesAreHeldBackWhileLoading) {
    LaunchAt("map:1:9");
    std::vector<int> fingers;
    MessageBroker::Receive<TouchBeganSignal>(&owner,
                                             [&](const TouchPoint& touch) { fingers.push_back(touch.touchID); });
    MessageBroker::Publish(EnterGameSignal{});
    Play("wait 0.5; down 1 5,5; up 1 5,5; loaded; down 2 5,5");
    EXPECT_THAT(fingers, testing::ElementsAre(2));
}

TEST_F(NavigationTest, TheMainMenuBringsTheTitlePictureBack) {
    LaunchAt("map:1:9");
    EXPECT_FALSE(Sees("Prettyloader"));
    MessageBroker::Publish(EnterMainMenuSignal{});
    EXPECT_EQ(Play("loaded; wait 1; look")["state"], "MainMenu");
    EXPECT_TRUE(Sees("Prettyloader"));
    EXPECT_FALSE(Sees("TipMessage"));
}

}  // namespace
}  // namespace Fizzwick2
