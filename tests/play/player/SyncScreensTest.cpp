/*
 * Checks what passes between the game and its online services: the update prompt, the choice
 * between two saves, uploads cut short, and the welcome parcel. The backend keeps its data in a
 * database file, which the tests read, or hold locked, to stop the game and the backend at chosen
 * moments. After a quit or a kill the game is started again, and the balance must show that
 * nothing was lost or credited twice. Multi-round tests use a new device or launch per round.
 */
#include <thread>

#include "framework/config/SharedConfiguration.h"
#include "online/PlayFabSyncManager.h"
#include "platform/desktop/Database.h"
#include "play/player/PlayerScreenTest.h"
#include "screens/sync/SyncConflictSceneData.h"
#include "screens/sync/VersionUpdateUIRoot.h"
#include "support/PictureServer.h"
#include "support/SaveDisk.h"

namespace Fizzwick2 {
namespace {

class SyncScreens : public PlayerScreenTest {
protected:
    /// A connection of another program to the cloud file, which it can hold.
    static Platform::Database CloudFile() {
        // Opens a new connection at every call, so a caller that wants to hold the file must keep
        // the returned object.
        return Platform::Database(Application::DataFolder() / "services/backend.sqlite", "");
    }
    static std::int64_t CloudVersion() {
        // Takes the highest version among all accounts in the file, which is the current one as
        // long as a test uploads for a single account.
        return CloudFile().Run("SELECT max(data_version) FROM accounts")[0][0].number;
    }

    void Announce(const std::string& titleData) {
        // The title data is replaced before the scene loads, so that the scene finds it when it
        // starts.
        Desktop().backend.Content().titleData["MiscTest"] = titleData;
        SceneBehaviour::LoadScenePromise(SceneType::VersionUpdateUI);
        Play("wait 1");
    }
    /// A newer version, with a picture for this device's asset size.
    static std::string NewerVersion(std::string_view picture) {
        // The picture is filed under the asset size followed by "x", such as "2x" for size 2. The
        // doubled braces are literal ones for fmt.
        const int tier = Quillbyte::SharedConfiguration::Instance()->AssetSize();
        return fmt::format(R"({{"game_version_android": {{"version": "9.0", "image": {{"{}x": "{}"}}}}}})", tier,
                           picture);
    }
};

TEST(VersionUpdate, OnlyAWellFormedNewerVersionCounts) {
    for (const char* newer : {"1.4.10", "2", "1.4.2.1"})
        EXPECT_TRUE(VersionUpdateUIRoot::CompareVersions(newer, "1.4.2")) << newer;
    // Equal and older versions are refused, and so are texts with an empty, negative or
    // non-numeric part, even where the rest looks newer, as in "9.".
    for (const char* other : {"1.4.2", "1.3.9", "1.4", "x.9", "9.", "-1", ""}) {
        EXPECT_FALSE(VersionUpdateUIRoot::CompareVersions(other, "1.4.2")) << other;
    }
}

TEST_F(SyncScreens, TheUpdatePromptClosesOnlyItself) {
    OpenMap();
    Play("tap Settings; wait 1");
    // An array in place of an object, a text that breaks off, and a number where the version
    // should be a string. None of them may open the prompt, nor take the settings window down with
    // it.
    for (const char* malformed : {"[1]", "{", R"({"game_version_android": {"version": 9}})"}) {
        Announce(malformed);
        EXPECT_FALSE(SceneRoot::Of("VersionUpdateUI")) << malformed;
        ASSERT_TRUE(Sees("SettingsUI"));
    }
    Play("back; gone SettingsUI 2; wait 1");
    // This picture name does not lead to a file. The prompt must still open, without waiting for a
    // download.
    Announce(NewerVersion("pictures/.."));
    EXPECT_FALSE(Sees("Busy"));
    Play("tap Update; tap UpdatePrompt/Close; gone UpdatePrompt 1; tap Settings; until SettingsUI");
    EXPECT_NE(Desktop().links.LastOpened(), "");
}

TEST_F(SyncScreens, TheUpdatePictureIsKeptForAWeekAndThenFetchedAgain) {
    // daysLater counts from the previous visit, while downloads is the running total of requests.
    // The picture is 0, 7 and then 9 days old. At 9 it is asked for again, and with the server
    // down there is none to show. The fourth visit fetches it the same day, and the fifth, a day
    // later, needs no server.
    struct Visit {
        int daysLater;
        bool serverUp;
        bool showsPicture;
        std::size_t downloads;
    };
    OpenMap();
    const auto server = std::make_shared<Testing::PictureServer>();
    // The test keeps its own pointer to the server, to switch it off and to count the requests.
    Runtime::Provide<Platform::IDownloads>(server);
    // A week old, the picture is still shown from the cache; at nine days it is fetched again, and replaced.
    for (const Visit& visit : {Visit{0, true, true, 1},
                               {7, false, true, 1},
                               {2, false, false, 2},
                               {0, true, true, 3},
                               {1, false, true, 3}}) {
        const std::string when = fmt::format("{} days later, server up {}", visit.daysLater, visit.serverUp);
        server->isDown = !visit.serverUp;
        Play(fmt::format("clock device {}", visit.daysLater * 86400));
        Announce(NewerVersion("2031/poster.png"));
        EXPECT_TRUE(Sees("UpdatePrompt")) << when;
        EXPECT_EQ(Sees("Announcement"), visit.showsPicture) << when;
        // The speaker fills the place of a missing picture, so exactly one of the two may be
        // visible.
        EXPECT_NE(Sees("Speaker"), visit.showsPicture) << when;
        EXPECT_FALSE(Sees("Busy")) << when;
        EXPECT_EQ(server->asked.size(), visit.downloads) << when;
        Play("tap UpdatePrompt/Close; gone UpdatePrompt 1; wait 1");
    }
    EXPECT_THAT(server->asked, testing::Each("https://content.example.com/cdn/fizzwick2/update/2031/poster.png"));
}

TEST_F(SyncScreens, TwoDevicesKeepWhicheverSaveIsChosen) {
    for (const auto& [choice, coins] : {std::pair{"KeepLocal", 222}, {"KeepCloud", 111}}) {
        // Each choice gets its own backend folder, otherwise the second round would meet the
        // account left by the first.
        const Platform::TemporaryFolder server;
        // Two devices use the same backend one after the other. The first connects with 111 coins,
        // which become the cloud save; the second connects with 222 and so runs into the conflict.
        for (const int purse : {111, 222}) {
            OpenMapOnDevice({.launch = {.backendFile = server.Path() / "backend.sqlite"}});
            Player().EarnCoins(purse - Player().Coins());
            Player().Save(SaveDataType::AlwaysLocal);  // A save that is uploaded would just give way.
            SwitchAccount();
        }
        EXPECT_EQ(TextOf("CloudSave/Coins"), "111");
        // ConfirmSync/Confirm does not answer at first, hence the 5.5 seconds before it is tapped.
        Play(fmt::format("tap {}; wait 5.5; tap ConfirmSync/Confirm; wait 1; loaded; wait 3", choice));
        EXPECT_EQ(Player().Coins(), coins);
        ExpectHeaderOnSavedValues();
        // Ends the game before the server folder, declared in this round, is removed.
        _driver.reset();
    }
}

TEST_F(SyncScreens, AQuitAtAnyFrameOfAnUploadIsNoConflictAndLosesNothing) {
    bool hasQuitBeforeTheAnswer = false;
    bool answered = false;
    // Every round quits one frame later than the last. The loop ends with the first round in which
    // the answer had already reached the game before the quit.
    for (int frames = 0; !answered; ++frames) {
        SCOPED_TRACE(fmt::format("a quit {} frames after the upload was asked for", frames));
        OpenMapOnDevice();
        // A sync left over from the launch could raise the version by itself, so it has to finish
        // before the version is read.
        ASSERT_TRUE(_driver->WaitUntil([] { return !PlayFabSyncManager::Instance()->IsSyncing(); }, 5));
        const std::int64_t before = CloudVersion();
        Player().EarnCoins(7);
        Player().Save(SaveDataType::AlwaysOnline);
        for (int frame = 0; frame < frames; ++frame) _driver->Step();
        Desktop().backend.CatchUp(0);  // The upload arrives with the frame that sent it, whatever the machine.
        const std::int64_t saved = Player().SaveData().DataVersion();
        answered = saved > before;
        // The cloud ahead of the save means that the upload has arrived but its answer has not. A
        // quit at this moment is the one that could look like a conflict.
        hasQuitBeforeTheAnswer |= CloudVersion() > saved;
        Player().EarnCoins(1);  // What changes after the upload is in the save alone.
        const int coins = Player().Coins();

        _driver->Restart();
        Play("wait 3");
        EXPECT_FALSE(SceneRoot::Of("SyncConflictUI"));
        Play("loaded; wait 2");
        EXPECT_EQ(Player().Coins(), coins);
        EXPECT_TRUE(Player().SaveData().IsSynced());
        EXPECT_EQ(Player().SaveData().DataVersion(), CloudVersion());
        _driver.reset();
    }
    // Without this, the test would also pass if the answer came so early that no quit ever fell
    // between the upload and its answer.
    EXPECT_TRUE(hasQuitBeforeTheAnswer);
}

TEST_F(SyncScreens, AConflictIsAnsweredOnceEvenWhileTimeStandsStill) {
    OpenMap();
    Time::SetScale(0);
    int answers = 0;
    SyncConflictSceneData conflict;
    // Both sides share the same empty data, because the test counts answers and does not care
    // which save wins.
    conflict.localData = conflict.cloudData = std::make_shared<PlayerData>();
    conflict.conflictResolutionAction = [&](PlayFabSyncResolution) { ++answers; };
    SceneBehaviour::LoadScenePromise(SceneType::SyncConflictUI, conflict);
    // The back key must not dismiss the window. Confirm is tapped after 4 seconds, too early to
    // count, and the further 1.5 bring it past its wait.
    Play("wait 1; back; wait 1; tap KeepLocal; wait 4; tap ConfirmSync/Confirm; wait 1.5");
    EXPECT_EQ(answers, 0);
    DoubleTap("ConfirmSync/Confirm");
    // Either tap could have run the action; a second answer would make this 2.
    EXPECT_EQ(answers, 1);
    ExpectBackKeyIsFree();
}

TEST_F(SyncScreens, AParcelIsCreditedOnceAndTheBackKeyPutsItOff) {
    OpenMap();
    const int coins = Player().Coins();
    SceneBehaviour::LoadScenePromise(SceneType::CrossTitleRewardUI);
    // The back key puts the parcel off: its window closes, and the same press must not go on to
    // raise the quit dialog.
    Play("wait 1; back; wait 1");
    EXPECT_FALSE(SceneRoot::Of("CrossTitleRewardUI"));
    EXPECT_FALSE(Sees("QuitDialog"));

    SceneBehaviour::LoadScenePromise(SceneType::CrossTitleRewardUI);
    Play("wait 1");
    DoubleTap("ClaimParcel");
    Play("wait 1");
    // 100 coins for one claim; 200 would mean that the second tap had claimed as well.
    EXPECT_EQ(Player().Coins(), coins + 100);
    EXPECT_FALSE(SceneRoot::Of("CrossTitleRewardUI"));
    ExpectBackKeyIsFree();
}

TEST_F(SyncScreens, AParcelWhoseClaimGoesUnansweredClosesAndIsOfferedAgain) {
    Launch();
    Play("loaded; until ClaimParcel 2");
    const int coins = Player().Coins();
    // The request is sent but its answer never arrives, so the window has to close by itself and
    // must not credit coins it has no word of.
    Desktop().world.faults.Always("ExecuteCloudScript", Platform::Fault::LoseAnswer);
    Play("tap ClaimParcel; gone CrossTitleRewardUI 8");
    EXPECT_EQ(Player().Coins(), coins);
    ExpectBackKeyIsFree();

    _driver->Restart();
    Play("loaded; until ClaimParcel 2; tap ClaimParcel; gone CrossTitleRewardUI 2");
    EXPECT_EQ(Player().Coins(), coins + 100);
    // With the parcel credited, a further start must not offer it again.
    _driver->Restart();
    Play("loaded; wait 2");
    EXPECT_FALSE(SceneRoot::Of("CrossTitleRewardUI"));
}

/// The welcome parcel's coins and gems, and what the player holds.
struct Wallet {
    int coins = 0;
    int gems = 0;

    Wallet operator+(const Wallet& other) const { return {coins + other.coins, gems + other.gems}; }
    bool operator==(const Wallet&) const = default;
    // GoogleTest prints values with this operator, so a failed comparison reads "100 coins, 5
    // gems" and not a row of bytes.
    friend std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
        return out << wallet.coins << " coins, " << wallet.gems << " gems";
    }
};
constexpr Wallet Parcel{100, 5};

class Parcels : public SyncScreens {
protected:
    static Wallet Held() { return {Player().Coins(), Player().Premium()}; }

    /// After a kill, the parcel is claimed if it is offered again, as a player would; then it is the player's for good.
    void ExpectCreditedOnceAfterRestarts(const Wallet& before, std::optional<bool> offeredAgain = {}) {
        Play("loaded; wait 2");
        // Left empty, offeredAgain accepts both outcomes, for callers that cannot tell whether the
        // credit reached the save. Either way, the balance must end at before + Parcel.
        if (offeredAgain) EXPECT_EQ(Sees("ClaimParcel"), *offeredAgain);
        if (Sees("ClaimParcel")) Play("tap ClaimParcel; gone CrossTitleRewardUI 2");
        EXPECT_EQ(Held(), before + Parcel);
        // The second restart shows that the credit was saved, and that a parcel once credited is
        // neither offered nor added again.
        _driver->Restart();
        Play("loaded; wait 2");
        EXPECT_FALSE(SceneRoot::Of("CrossTitleRewardUI"));
        EXPECT_EQ(Held(), before + Parcel);
    }
};

TEST_F(Parcels, AnAnswerThatComesAfterTheClaimGaveUpIsStillCredited) {
    using namespace std::chrono_literals;
    Launch();
    Play("loaded; until ClaimParcel 2");
    const Wallet before = Held();
    {
        // Requests queue up behind the held file, so that the claim is answered only after its time is up.
        Platform::Database other = CloudFile();
        // Declared after its connection, so at the end of the block the transaction is released
        // first and the connection closed after it.
        const Platform::Database::Transaction hold(other);
        for (int i = 0; i < 3; ++i) Desktop().backend.GetTime({});
        Play("tap ClaimParcel; gone CrossTitleRewardUI 8");
        // Checked while the file is still held, so the claim has given up without an answer and
        // nothing may have been credited.
        EXPECT_EQ(Held(), before);
    }
    // The file is let go on the wall's clock, however fast the game's runs.
    for (int i = 0; i < 5000 && Held() == before; ++i) {
        // Stepping lets the game take in the late answer, and the sleep gives the backend real
        // time to send it. The loop stops at the credit, or after 5000 rounds of at least a
        // millisecond each.
        _driver->Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(Held(), before + Parcel);
    _driver->Restart(Drive::Driver::Ending::Kill);
    ExpectCreditedOnceAfterRestarts(before);
}

TEST_F(Parcels, AKillAtAnyStepOfAClaimLeavesTheParcelCreditedOnce) {
    using namespace std::chrono_literals;
    const auto kill = [&] { _driver->Restart(Drive::Driver::Ending::Kill); };
    // A step carries out a claim up to its moment and kills the game there. offeredAgain says
    // whether the next start must offer the parcel, which depends on whether the credit was saved
    // before the kill.
    struct Step {
        const char* when;
        std::function<void(const Wallet& before)> claimAndKill;
        bool offeredAgain;
    };
    const std::vector<Step> steps{
        {"before the answer reaches the game",
         [&](const Wallet&) {
             // With the answer lost, the save knows nothing of a credit, so the parcel has to come
             // up again.
             Desktop().world.faults.Always("ExecuteCloudScript", Platform::Fault::LoseAnswer);
             Play("tap ClaimParcel; wait 1");
             kill();
         },
         true},
        {"after the save, before the backend takes note",
         [&](const Wallet& before) {
             // A separate connection, used first to watch for the claim and then to hold the file.
             Platform::Database other = CloudFile();
             Play("tap ClaimParcel");
             // The claim is granted on the backend's thread; its answer comes with the next frame.
             for (int i = 0; i < 1000 && other.Run("SELECT 1 FROM claims").empty(); ++i)
                 std::this_thread::sleep_for(1ms);
             // The file may be held only once the claim's row exists; taken earlier, the lock
             // would keep the backend from granting it. From here on the game can credit and save,
             // but the backend cannot record that it did.
             const Platform::Database::Transaction hold(other);
             ASSERT_TRUE(_driver->WaitUntil([&] { return Held() == before + Parcel; }, 2));
             kill();
         },
         false},
        {"after the backend takes note",
         [&](const Wallet&) {
             Play("tap ClaimParcel; gone CrossTitleRewardUI 2; wait 1");
             kill();
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when);
        Launch();
        Play("loaded; until ClaimParcel 2");
        // Read anew in every round, so the expected sum does not rest on what the round before has
        // left.
        const Wallet before = Held();
        step.claimAndKill(before);
        ExpectCreditedOnceAfterRestarts(before, step.offeredAgain);
    }
}

TEST_F(Parcels, AParcelClaimedWhileTheSaveDiskIsFullIsCreditedOnceWhateverEndingFollows) {
    const auto kill = [&] { _driver->Restart(Drive::Driver::Ending::Kill); };
    const auto quit = [&] { _driver->Restart(); };
    const auto makeRoom = [&] {
        // Clears the fault and lets the game run on for 6 seconds, so that it can write before the
        // ending comes.
        DataManager::Instance()->diskFault = {};
        Play("wait 6");
    };
    const struct {
        const char* ending;
        std::function<void()> end;
    } endings[] = {
        {"a kill while the disk is full", kill},
        {"a quit while the disk is full", quit},
        {"room made, then a kill", [&] { makeRoom(), kill(); }},
        {"room made, then a kill much later", [&] { makeRoom(), Play("wait 300"), kill(); }},
        {"room made, then a quit", [&] { makeRoom(), quit(); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        Launch();
        Play("loaded; until ClaimParcel 2");
        const Wallet before = Held();
        {
            // Spans the ending as well, since the full disk may still be reported while the game
            // goes down.
            const Testing::ExpectedErrors errors("No space left on device");
            // Set only now, after the game has loaded, so that the claim is what meets the full
            // disk.
            DataManager::Instance()->diskFault = Testing::RefusingSaveDisk(std::errc::no_space_on_device);
            Play("tap ClaimParcel; gone CrossTitleRewardUI 2");
            // The player holds the parcel at once although it cannot be saved, and a text on
            // screen tells of the trouble.
            EXPECT_EQ(Held(), before + Parcel);
            EXPECT_TRUE(Sees("SaveTroubleText"));
            end();
        }
        // No expectation about a new offer is passed: the endings differ in whether the credit got
        // onto the disk, but the final balance must be the same.
        ExpectCreditedOnceAfterRestarts(before);
    }
}

}  // namespace
}  // namespace Fizzwick2
