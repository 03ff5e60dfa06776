/*
 * Starts the game in different conditions and checks where it arrives, which scenes it loads and
 * which values its loading bar passes through. Most of the tests drive a launched game with Play
 * commands and signals, then read the state, the scenes or the controllers. Those that restart
 * check what the last run saved, and others replace the assets or the permission service after
 * Launch but before loading is played, so that start-up meets the change.
 */
#include "app/developer/DeveloperLevel.h"
#include "app/loading/LoadingDisplay.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "framework/SystemRoot.h"
#include "framework/assets/AssetLoader.h"
#include "framework/scenes/SceneRoot.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "persistence/PlayerDataController.h"
#include "platform/Permissions.h"
#include "screens/map/PermissionRequestData.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;

class StartUpTest : public Testing::GameTest {
protected:
    /// Steps until loading has ended, and lists the values that the loading screen's bar rested at.
    std::vector<int> WatchProgress() {
        // Only a change is recorded, so frames showing 0, 0, 11, 11, 12 give 0, 11, 12. Frames
        // without a loading screen are passed over.
        std::vector<int> values;
        // "loaded 0" asks without waiting. The bound is on the frame number itself, not on the
        // frames since the call, and keeps a start that never ends from hanging the test: the list
        // so far is returned and fails the comparison.
        while (!_driver->Execute("loaded 0")["ok"] && Time::Frame() < 5000) {
            _driver->Step();
            const auto display = Scenes::Find<LoadingDisplay>();
            if (display && (values.empty() || values.back() != display->ProgressCount())) {
                values.push_back(display->ProgressCount());
            }
        }
        return values;
    }
};

TEST(SplashTest, TheMovieSuitsTheScreen) {
    // Orientation does not matter, as 1080 by 1920 gets a 16-9 movie. Shapes between the two go to
    // 16-9 as well: 1280 by 800 is 1.6 and 1400 by 900 about 1.56. One pixel separates 920, which
    // gets SD, from 919, which gets SSD.
    const std::tuple<int, int, std::string> cases[] = {
        {1080, 1920, "16-9_HD"}, {1280, 800, "16-9_SD"}, {1400, 900, "16-9_HD"},
        {2048, 1536, "4-3_HD"},  {920, 690, "4-3_SD"},   {919, 690, "4-3_SSD"},
    };
    for (const auto& [width, height, movie] : cases) {
        EXPECT_EQ(SystemRoot::SplashMovieFor(width, height), "quillbyte_intro-" + movie + ".mp4");
    }
}

TEST_F(StartUpTest, ANewPlayerGoesPastTheLoadingScreenToTheMainMenu) {
    Launch();
    EXPECT_THAT(WatchProgress(), ElementsAre(0, 11, 12, 30, 33, 55, 57, 100));
    EXPECT_EQ(Play("look")["state"], "MainMenu");
    // The local backend holds a welcome parcel from the studio's other games.
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainMenuUI", "CrossTitleRewardUI"));
    EXPECT_TRUE(QuillManager::Screen());
}

TEST_F(StartUpTest, TheSavedOnboardingStepChoosesWhereAReturningPlayerStarts) {
    Launch();
    Play("loaded");
    // The step is the only thing changed before the restart, and it decides the start: T3Done
    // leads into level 2, T4Done below to the map.
    OnBoardingController::Get().UpdateStep(FW2OnBoardingStep::DavezizeT3Done);
    _driver->Restart();
    // Stops while loading is still under way, when the ID shown can only be the stored one; the
    // pattern wants a literal star after it.
    Play("until PlayerID");
    EXPECT_THAT(TextOf("PlayerID"), testing::MatchesRegex("Player ID: [0-9A-F]+\\*")) << "from the last run";
    EXPECT_EQ(Play("loaded")["state"], "Game");
    EXPECT_EQ(LevelProgressionController::Get().GetActiveLevel(), 2);

    OnBoardingController::Get().UpdateStep(FW2OnBoardingStep::DavezizeT4Done);
    _driver->Restart();
    EXPECT_EQ(Play("loaded")["state"], "Map");
}

TEST_F(StartUpTest, TheMapAndALevelLoadTheirScenesInOrder) {
    LaunchAt("2:3");
    // A start straight into a level must not load the main menu's sprites.
    EXPECT_FALSE(AssetLoader::Instance()->IsLoaded("mainmenu/sprites"));

    MessageBroker::Publish(EnterMapSignal{});
    // The signal has to begin the loading at once. Were the game still counted as loaded when
    // WatchProgress first asks, the list would be empty.
    EXPECT_THAT(WatchProgress(), ElementsAre(0, 32, 33, 41, 42, 43, 44, 45, 46, 58, 59, 80, 100));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Map", "LevelUpUI", "LoginBonusUI", "PlayerHeaderUI", "MapButtonsUI",
                                                   "VenueUI", "NeedMoreUI", "MapTutorialUI"));

    // Set before the level is entered, so that the level runs at the saver's 30 frames a second,
    // checked at the end.
    PlayerDataController::Get().SetBatterySaver(true);
    MessageBroker::Publish(EnterGameSignal{.venue = 1, .level = 2});
    EXPECT_THAT(WatchProgress(), ElementsAre(0, 32, 33, 35, 37, 39, 51, 64, 100));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("RadoroduEnchantments", "GameUI", "PatronManager", "NeedMoreUI"));
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(StartUpTest, TheBackKeyOpensAndClosesTheQuitDialogWhichEndsTheGame) {
    Launch();
    Play("loaded; wait 1; back; gone Parcel 2; wait 1");  // The welcome parcel takes the first press.
    // The presses are 0.3 seconds apart. The first opens the dialog and the second falls within
    // the cooldown, so it must not close it.
    Play("back; wait 0.3; back; wait 0.3");
    EXPECT_TRUE(Sees("Leave")) << "the second press came during the cooldown";
    // By now 0.6 seconds have passed since the dialog opened, so this press counts and closes it.
    Play("back; wait 0.6");
    EXPECT_FALSE(Sees("Leave"));
    // Opens the dialog, closes it with Stay and opens it again, none of which may ask to quit;
    // only Leave does.
    Play("back; wait 0.6; tap Stay; back; wait 0.6");
    EXPECT_FALSE(Application::WantsToQuit());
    Play("tap Leave");
    EXPECT_TRUE(Application::WantsToQuit());
}

TEST_F(StartUpTest, ADeletedBundleIsLoggedAndStartUpStillFinishes) {
    namespace fs = std::filesystem;
    Launch();
    const fs::path assets = Assets::Folder();
    const Platform::TemporaryFolder damaged;
    // The bundle is removed from a copy, which leaves the assets that other tests use whole.
    fs::copy(assets, damaged.Path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(damaged.Path() / ("ui/results" + std::string(Assets::BundleSuffix))));
    Assets::Mount(damaged.Path());

    // Once, however many of its assets are wanted.
    const Testing::ExpectedErrors errors("ui/results");
    EXPECT_EQ(Play("loaded")["state"], "MainMenu");
    EXPECT_THAT(errors.Heard(), ElementsAre(testing::MatchesRegex(".*the bundle .*ui/results\\.[0-9]+x is missing.*")));
    // The game is ended before the real assets return, so it never runs across the change, and the
    // copy is no longer mounted when its folder is deleted.
    _driver.reset();
    Assets::Mount(assets);
}

TEST_F(StartUpTest, StartUpWaitsForTheAnswerToThePermissionScreen) {
    // Says that permission should be asked for and ignores the request, so no answer comes until
    // the test gives one.
    struct Undecided : Platform::IPermissions {
        int ApiLevel() const override { return 30; }
        Platform::PermissionState Check(std::string_view) const override {
            return Platform::PermissionState::ShouldAsk;
        }
        void Request(std::string_view) override {}
        void OpenSettings() override {}
    };
    Launch();
    Runtime::Provide<Platform::IPermissions>(std::make_shared<Undecided>());
    // Five seconds without an answer must leave start-up where it was, in ServicesInit.
    EXPECT_EQ(Play("wait 5; look")["state"], "ServicesInit");
    // Resolves the screen's own promise, as an answer from the player would, and start-up goes on
    // from there.
    SceneRoot::Of("PermissionRequestUI")->SceneData<PermissionRequestData>()->onCompleteDeferred.Resolve();
    EXPECT_EQ(Play("loaded")["state"], "MainMenu");
}

TEST_F(StartUpTest, TheDeveloperProfileHasComeAsFarAsTheLevelAskedFor) {
    LaunchAt("map:1:25");
    const auto& venues = VenueDataController::Get();
    EXPECT_EQ(Play("look")["state"], "Map");
    // The text counts from 1 and the venue controller from 0: "map:1:25" means venue index 0 with
    // 24 as the furthest level completed, and the venue at index 1 still locked.
    EXPECT_EQ(venues.FurthestLevelCompleted(0), 24);
    EXPECT_FALSE(venues.VenueIsUnlocked(1));
    const auto& item = venues.VenueDataForIndex(0)->ShopItemDataForIndex(0);
    EXPECT_GT(venues.GetShopItemLevel(0, item.itemKey), item.minLevel);
    const VenueData& venue = *venues.VenueDataForIndex(0);
    // An item counts as new exactly while it is at its lowest level, and this must hold for
    // upgraded and untouched items alike.
    for (const auto& shopItem : venue.shopItems.Items()) {
        EXPECT_EQ(venues.IsNewShopItem(0, shopItem.itemKey),
                  venues.GetShopItemLevel(0, shopItem.itemKey) == shopItem.minLevel)
            << shopItem.itemKey;
    }
    for (const auto& furnishing : venue.furnishings.Items()) {
        EXPECT_EQ(venues.IsNewFurnishing(0, furnishing.itemKey),
                  venues.GetFurnishingLevel(0, furnishing.itemKey) == furnishing.minLevel)
            << furnishing.itemKey;
    }
    EXPECT_THAT(PatronDataController::Get().GetUnlockedPatrons(), testing::Contains(PatronList::TutorialGuest));

    // Refused are a venue of 0, venue 3, level 48 of venue 1, a missing level and letters after
    // the number.
    for (const char* text : {"0:1", "3:1", "1:48", "1", "1:2x"}) {
        EXPECT_THROW(DeveloperLevel::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Fizzwick2
