/*
 * Plays logins, logouts, sync conflicts and damaged saves against the running game and checks how
 * its data services settle. The fixture launches the game, then records the spinner and reload
 * signals, which the tests compare together with the name of the service state machine's current
 * state. The tests of damaged saves first let the progress reach the account, then spoil the three
 * local files and restart, so that what loads must come from the account.
 */
#include "app/FW2DataServicesRoot.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "framework/SystemSignals.h"
#include "framework/scenes/SceneRoot.h"
#include "online/social/FacebookManager.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/sync/SyncConflictSceneData.h"
#include "support/GameTest.h"
#include "support/HiddenLabels.h"
#include "ui/localization/LocalizationService.h"

namespace Fizzwick2 {
namespace {

/// Flips every 97th byte from the 200th on, as a failing disk might.
void Damage(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    // A file of 300 bytes is changed at 200 and 297, and one of 200 bytes or fewer stays as it
    // was. Inverting all eight bits guarantees that a touched byte differs.
    for (std::size_t at = 200; at < bytes.size(); at += 97) bytes[at] = static_cast<char>(~bytes[at]);
    WriteFileAtomically(file, bytes);
}

class ServiceSyncTest : public Testing::GameTest {
protected:
    ServiceSyncTest() {
        Launch();
        Play("loaded");
        // Subscribed only after loading has ended, so the signals of the first start are not
        // counted and reloads begins at 0 for each test.
        MessageBroker::Receive<ShowAdSpinner>(&owner, [this] { spinning = true; });
        MessageBroker::Receive<HideAdSpinner>(&owner, [this] { spinning = false; });
        MessageBroker::Receive<SystemReloadData>(&owner, [this] { ++reloads; });
    }

    static FW2DataServicesRoot& Root() { return *QuillManager::Services().As<FW2DataServicesRoot>(); }
    // Static, so that conditions without a capture, such as the one given to WaitUntil, can call
    // it.
    static std::string State() { return Root().ServiceFsm().GetCurrentState()->GetName(); }

    Object owner;
    bool spinning = false;
    int reloads = 0;
};

TEST_F(ServiceSyncTest, ASocialLoginSpinsUntilItsSyncAndThenReloads) {
    FacebookManager::Instance()->LogInWithReadPermissions();
    // Checked before any more time is played: the spinner must be on as soon as the login is asked
    // for.
    EXPECT_TRUE(spinning);
    Play("wait 5");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Idle", false, 1));
}

TEST_F(ServiceSyncTest, LosingTheNetworkDuringALoginOrALogoutEndsTheSpinnerWithoutAReload) {
    FacebookManager::Instance()->LogInWithReadPermissions();
    // Brings the login as far as its sync before the network goes, so that the loss falls in the
    // middle of it.
    ASSERT_TRUE(_driver->WaitUntil([] { return State() == "WaitingForSync"; }, 5));
    Play("network off; wait 5");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Idle", false, 0));

    // The network is still off here, and reloads still counts from the start of the test, so 0
    // covers the login and the logout together.
    FacebookManager::Instance()->LogOut();
    Play("wait 5");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Idle", false, 0));
}

TEST_F(ServiceSyncTest, AConflictIsShownAboveTheLoadingScreensAndWaitsForThePlayer) {
    PlayFabSyncManager& sync = *PlayFabSyncManager::Instance();
    // The same save serves as both sides of the conflict, as the test looks only at the screen and
    // the states around it.
    const auto save = std::dynamic_pointer_cast<PlayFabData>(DataManager::Instance()->GetSaveData(0));
    FacebookManager::Instance()->LoggingOut();
    Root().ResolveConflict(save, save, [&](PlayFabSyncResolution) { sync.Synced(); });
    // Giving up the sync must not finish the logout while the question is open: a second later the
    // state is still Disconnecting, with no spinner and no reload.
    sync.SyncAbandoned();
    Play("wait 1");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Disconnecting", false, 0));

    const auto screen = SceneRoot::Of("SyncConflictUI");
    const auto canvas = screen->GetComponentInChildren<Canvas>();
    // Camera and layer together place the question above the loading screens, where the player can
    // see it and answer.
    EXPECT_EQ(canvas->WorldCamera(), QuillManager::PreloaderCamera());
    EXPECT_EQ(canvas->GetSortingLayer(), SortingLayer::LoadingScreen);

    // Answers as the screen would, with a default resolution. That reaches the callback above,
    // whose Synced call ends the logout; no time is played in between, so the state and the reload
    // must follow at once.
    screen->SceneData<SyncConflictSceneData>()->conflictResolutionAction({});
    EXPECT_EQ(std::tuple(State(), reloads), std::tuple("Idle", 1));
}

TEST_F(ServiceSyncTest, AfterTheSavesWereFoundDamagedTheAccountsProgressIsLoadedAndThePlayerToldOnce) {
    namespace fs = std::filesystem;
    PlayerDataController::Get().EarnCoins(149);
    PlayerDataController::Get().Save(SaveDataType::AlwaysOnline);
    Play("wait 5");
    _driver->Restart();
    Play("loaded; wait 5");
    const int coins = PlayerDataController::Get().Coins();
    PlayerDataController::Get().Save(SaveDataType::AlwaysOnline);
    Play("wait 5");

    const fs::path saves[] = {Application::DataFolder() / "saves/player.dat",
                              Application::CacheFolder() / "saves/player.dat.lss",
                              Application::CacheFolder() / "saves/player.dat.lsl"};
    // With all three files spoiled, no local copy is left to fall back on.
    for (const fs::path& save : saves) Damage(save);
    {
        const Testing::ExpectedErrors damaged("while loading");
        // Kill is used in place of the default ending, since a save written on the way out would
        // replace the damaged files.
        _driver->Restart(Drive::Driver::Ending::Kill);
        Play("loaded");
    }
    // A damaged save is not a rival to the account's, so the player must not be asked to choose
    // between them.
    EXPECT_THAT(Play("look")["scenes"].get<std::vector<std::string>>(),
                testing::Not(testing::Contains("SyncConflictUI")));
    EXPECT_EQ(PlayerDataController::Get().Coins(), coins);
    Play("wait 1");  // It takes its place once the screen has settled.
    ASSERT_TRUE(Sees("SaveRestoredText"));
    EXPECT_EQ(TextOf("SaveRestoredText"), Localization::Translate("saves.restored"));
    EXPECT_THAT(Testing::LabelsHiddenBy("SaveRestoredBubble"), testing::IsEmpty());
    Play("wait 10");
    EXPECT_FALSE(Sees("SaveRestoredText"));

    _driver->Restart();
    Play("loaded; wait 1");
    // The restored save now loads normally, so the notice stays away while the coins remain.
    EXPECT_FALSE(Sees("SaveRestoredText"));
    EXPECT_EQ(PlayerDataController::Get().Coins(), coins);
}

TEST_F(ServiceSyncTest, TheAccountsProgressInPlaceOfADamagedSaveKeepsTheLanguageChosenOnTheDevice) {
    // Earned once and carried through all the passes, so a total of 149 after each restart shows
    // that the account's progress was loaded and not counted twice.
    PlayerDataController::Get().EarnCoins(149);
    // English last, so that it is chosen over another language as the others are.
    std::vector<Language> languages(Localization::Languages.begin() + 1, Localization::Languages.end());
    // The list's first language moves to the end: en, es, fr would become es, fr, en.
    languages.push_back(Localization::Languages.front());
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        Play(fmt::format("language {}", language.code));
        PlayerDataController::Get().Save(SaveDataType::AlwaysOnline);
        // Gives the sync time to finish, because after the damage the account's copy is the only
        // good one.
        Play("wait 5");
        _driver->Restart();  // Which leaves the save as it last loaded, the third of its files.
        Play("loaded; wait 1");
        for (const std::filesystem::path& save :
             {Application::DataFolder() / "saves/player.dat", Application::CacheFolder() / "saves/player.dat.lss",
              Application::CacheFolder() / "saves/player.dat.lsl"}) {
            Damage(save);
        }
        {
            const Testing::ExpectedErrors damaged("while loading");
            _driver->Restart(Drive::Driver::Ending::Kill);
            Play("loaded");
        }
        ASSERT_EQ(PlayerDataController::Get().Coins(), 149);
        // The language is held in three places that must agree: the running localization, the
        // player's save and the device's preferences.
        EXPECT_EQ(Localization::CurrentLanguage().code, language.code);
        EXPECT_EQ(PlayerDataController::Get().LanguageSelected(), language.code);
        EXPECT_EQ(Runtime::Get<Preferences>().GetString(LocalizationService::LanguagePreference), language.code);
        Play("wait 1");  // The notice takes its place once the screen has settled.
        ASSERT_TRUE(Sees("SaveRestoredText"));
        EXPECT_EQ(TextOf("SaveRestoredText"), Localization::Translate("saves.restored"));
    }
}

}  // namespace
}  // namespace Fizzwick2
