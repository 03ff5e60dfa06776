/*
 * Plays one or more devices against one cloud and checks which copy of the save wins, what is
 * uploaded and which event ends a sync. Start() boots a device and syncs it, while Open() stops
 * short of the sync so that a test can first change the save, the network or the faults. Earn()
 * and EarnOffline() make progress with or without a connection, and a conflict is handed to
 * _player, whose answer waits until the test calls Choose(). Cloud() and CloudCoins() read the
 * backend directly, but they also clear the faults, so they belong after the part that needs them.
 * Saves are kept per device name, which is why loops use a fresh name for each independent round.
 */
#include <optional>

#include "engine/core/Files.h"
#include "persistence/CryptoHelper.h"
#include "persistence/DataManager.h"
#include "platform/ServiceSettings.h"
#include "support/FaultyDisk.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using namespace testing;
using enum PlayFabSyncResolution;

/// Stands in for the conflict screen.
struct Player : Object, IPlayFabSyncDelegate {
    // Does not answer: the callback is kept in choose, so a test decides when, or whether, the
    // player makes up their mind. The cast throws if the cloud's copy is not a PlayerData.
    void ResolveConflict(std::shared_ptr<PlayFabData>, std::shared_ptr<PlayFabData> cloud,
                         std::function<void(PlayFabSyncResolution)> resolution) override {
        ++conflicts;
        cloudCoins = dynamic_cast<PlayerData&>(*cloud).Resources().Coins();
        choose = resolution;
    }
    void ResolveTransfer(std::shared_ptr<PlayFabData>, std::function<void(bool)> resolution) override {
        resolution(allowsTransfer);
    }

    int conflicts = 0;
    int cloudCoins = 0;
    bool allowsTransfer = true;
    std::function<void(PlayFabSyncResolution)> choose;
};

class SyncTest : public Testing::ServicesTest {
protected:
    // The listeners are in place before the sync starts, so Initialized cannot be missed, and
    // _events holds what the latest run reported and nothing older.
    void Open(const std::string& device) {
        Boot(device);
        _events.clear();
        Sync().SetDelegate(&_player);
        Sync().Initialized.Add(&_listener, [this] { _events.push_back("Initialized"); });
        Sync().Synced.Add(&_listener, [this] { _events.push_back("Synced"); });
        Sync().SyncAbandoned.Add(&_listener, [this] { _events.push_back("Abandoned"); });
    }
    void Start(const std::string& device) {
        Open(device);
        StartSync();
    }

    static int Coins() { return Save().Resources().Coins(); }
    // Sets the total rather than adding to it: Earn(100) and then Earn(250) leave 250 coins.
    void Earn(int coins) {
        Save().Resources().SetCoins(coins);
        Sync().SaveAndSync();
        Settle();
    }
    void EarnOffline(int coins) {
        SetOnline(false);
        Earn(coins);
        SetOnline(true);
    }
    void Choose(PlayFabSyncResolution resolution) {
        // The callback is taken out before it is called, so it is used once and a new question
        // raised during the call can store its own. Without a pending conflict the call would
        // throw, because the function is empty.
        std::exchange(_player.choose, {})(resolution);
        Settle();
    }

    Platform::UserData Cloud() {
        // Clears the faults for good, not just for this request, so that the answer shows what the
        // backend really holds.
        Faults() = {};
        Platform::UserData cloud;
        Session().FetchUserData(0, [&](const Platform::UserData& data) { cloud = data; });
        Step();
        return cloud;
    }
    int CloudCoins() {
        // Read into a separate PlayerData, so that looking at the cloud leaves the running game's
        // save as it is.
        PlayerData copy;
        EXPECT_TRUE(copy.IngestUserData(Cloud().entries));
        return copy.Resources().Coins();
    }

    /// Leaves the phone and the tablet on one social account with 100 coins, and the tablet running.
    void ShareAccount() {
        Start("phone");
        Earn(100);
        ConnectSocial();
        Start("tablet");
        ConnectSocial();
    }

    Player _player;
    std::vector<std::string> _events;
};

TEST_F(SyncTest, AFirstStartUploadsTheSectionsWithTheirCodeAndMetadata) {
    Start("phone");
    EXPECT_THAT(_events, ElementsAre("Initialized"));
    EXPECT_TRUE(Save().IsSynced());
    EXPECT_EQ(Sync().PlayFabId(), Session().PlayFabId());

    auto cloud = Cloud().entries;
    ASSERT_THAT(cloud,
                UnorderedElementsAre(Key("Venues"), Key("Patrons"), Key("PlayerInfo"), Key("Stats"), Key("Resources"),
                                     Key("DailyValues"), Key("Tutorial"), Key("Code"), Key("Metadata")));
    // Metadata and then Code are taken out of the map, because the code is worked out over the
    // sections alone. Formatting the map with either still in it would give a different code.
    EXPECT_THAT(cloud.extract("Metadata").mapped(),
                StartsWith(R"({"Timestamp":"2031-01-15T12:00:00Z","AppVersion":"1.2","DataModelVersion":)"));
    const std::string code = cloud.extract("Code").mapped();
    EXPECT_EQ(code,
              CryptoHelper::Encode(CryptoHelper::Format(cloud), Platform::ServiceSettings::Get().secretKey, false));
}

// The first start makes version 1, and the second has nothing to send, so the version stays. The
// 77 coins earned offline wait on the device until the next start uploads them as version 2.
TEST_F(SyncTest, AnUpToDateSaveUploadsOnlyItsChanges) {
    Start("phone");
    Start("phone");
    EXPECT_EQ(Cloud().version, 1u);

    EarnOffline(77);
    EXPECT_THAT(_events, ElementsAre("Initialized", "Abandoned"));
    Start("phone");
    EXPECT_EQ(CloudCoins(), 77);
    EXPECT_EQ(Save().DataVersion(), 2u);
}

TEST_F(SyncTest, ASyncedSaveTakesAnotherAccountsDataAndLaterItsNewerData) {
    ShareAccount();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Sync().FacebookId(), Desktop().social.account.id);

    Earn(250);
    // The phone still has 100 coins, but they are marked as synced, so the account's newer 250
    // replace them without a question.
    Start("phone");
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(_player.conflicts, 0);
}

TEST_F(SyncTest, ChangesOnBothDevicesGoToThePlayer) {
    ShareAccount();
    for (const auto& [choice, kept] : {std::pair{KeepLocalAndOverwriteCloud, 300}, {OverwriteLocalAndKeepCloud, 200}}) {
        Start("phone");
        EarnOffline(300);
        Start("tablet");
        Earn(200);

        Start("phone");
        // Choose() emptied the callback in the round before, so a filled one proves that this
        // round asked anew.
        ASSERT_TRUE(_player.choose);
        EXPECT_EQ(_player.cloudCoins, 200);
        Choose(choice);
        EXPECT_EQ(Coins(), kept);
        EXPECT_EQ(CloudCoins(), kept);
        EXPECT_TRUE(Save().IsSynced());
        EXPECT_THAT(_events, ElementsAre("Initialized"));
    }
}

TEST_F(SyncTest, ThePlayerMayTakeLongerThanTheTimeOutAndIsAskedOnce) {
    ShareAccount();
    Earn(200);
    Open("phone");
    // Marks the phone's 100 coins as unsynced, which sets them against the 200 in the cloud. The
    // open question must then outlast the time-out, and the sync that Earn(300) requests must not
    // ask again. The answer keeps the local side as it is by then, so 300 reaches the cloud.
    Save().SetIsSynced(false);
    StartSync();
    RunFor(SyncTimeOut + 1);
    Earn(300);
    EXPECT_THAT(_events, IsEmpty());
    EXPECT_EQ(_player.conflicts, 1);

    Choose(KeepLocalAndOverwriteCloud);
    EXPECT_EQ(_events.front(), "Initialized");
    EXPECT_EQ(CloudCoins(), 300);
}

// The upload of 40 coins makes version 2 in the cloud, while the device never hears of it and
// still counts its save as unsynced. The next start must recognise its own data there. With 40
// nothing is left to send and the version stays 2; with 41 the later change goes up as version 3.
TEST_F(SyncTest, ALostAnswerToAnUploadIsNoConflictWhateverChangedSince) {
    // A game that ends before the answer may save once more, as a quit does.
    for (const bool changedSince : {false, true}) {
        SCOPED_TRACE(changedSince ? "saved again since" : "not saved since");
        const std::string device = changedSince ? "tablet" : "phone";
        Start(device);
        Faults().Always("UpdateUserData", Fault::LoseAnswer);
        Earn(40);
        if (changedSince) {
            Save().Resources().SetCoins(41);
            // Writes the local file alone, without asking for a sync.
            DataManager::Instance()->SaveData(0);
        }
        Start(device);
        EXPECT_EQ(_player.conflicts, 0);
        EXPECT_EQ(Coins(), changedSince ? 41 : 40);
        EXPECT_EQ(CloudCoins(), Coins());
        EXPECT_TRUE(Save().IsSynced());
        EXPECT_EQ(Save().DataVersion(), changedSince ? 3u : 2u);
    }
}

TEST_F(SyncTest, OnceTheCloudFilesDiskHasSpaceAgainTheNextSyncUploads) {
    // The first device meets the disk full before the file has been made, the second an existing file.
    for (const bool fullAtStart : {true, false}) {
        SCOPED_TRACE(fullAtStart ? "full from the start" : "full once the file was open");
        const std::string device = fullAtStart ? "phone" : "tablet";
        Testing::FaultyDisk disk(_folder.Path() / "backend.sqlite");
        Open(device);
        disk.Fill(fullAtStart);
        StartSync();
        // Changes nothing for the phone, whose disk was full from before StartSync(); for the
        // tablet this is the moment when it fills up.
        disk.Fill(true);
        Earn(5);
        EXPECT_FALSE(Save().IsSynced());

        disk.Fill(false);
        Earn(6);
        EXPECT_TRUE(Save().IsSynced());
        EXPECT_EQ(CloudCoins(), 6);
    }
}

TEST_F(SyncTest, AnUploadThatFailedIsTriedAgainByItselfUntilItIsMade) {
    Testing::FaultyDisk disk(_folder.Path() / "backend.sqlite");
    Start("phone");
    disk.Fill(true);
    Earn(5);
    RunFor(100, 10);
    EXPECT_FALSE(Save().IsSynced());

    disk.Fill(false);
    // Nobody calls SaveAndSync() again, so the upload can come only from a retry that is still
    // alive after the long stretch of failures.
    RunFor(40, 10);
    EXPECT_TRUE(Save().IsSynced());
    EXPECT_EQ(CloudCoins(), 5);
}

TEST_F(SyncTest, ASaveWithoutAnAccountMeetsCloudDataAsAConflict) {
    Start("phone");
    Earn(100);
    Open("phone");
    // Without an account id, the synced mark does not say which account the data was synced with.
    // The player is asked, even though both sides hold 100 coins.
    Save().SetPlayFabId("");
    Save().SetIsSynced(true);
    StartSync();
    EXPECT_EQ(_player.conflicts, 1);
}

/// Flips every 97th byte from the 200th on, as a failing disk might.
void Damage(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    // Inverts the bytes at 200, 297, 394 and so on, so the file keeps its length; one of 200 bytes
    // or fewer stays unchanged.
    for (std::size_t at = 200; at < bytes.size(); at += 97) bytes[at] = static_cast<char>(~bytes[at]);
    WriteFileAtomically(file, bytes);
}

// Each path puts 149 coins on an account, or 0 for one that holds nothing, loses the device's
// files and then syncs. A new game that was not played takes the account's copy without a
// question, and the player is told if files were set aside. One that was played has 7 coins, which
// stay until the player has chosen; an account that holds nothing raises no question.
TEST_F(SyncTest, AGameThatHoldsNothingOfThePlayersTakesTheAccountsCopyUnaskedAndPlayOnItIsAskedAbout) {
    namespace fs = std::filesystem;
    // A function, because the folder has to be asked for while the device in question is running.
    const auto main = [] { return Application::DataFolder() / "player.dat"; };
    const auto backup = [](const char* suffix) {
        return Application::CacheFolder() / ("player.dat" + std::string(suffix));
    };
    const auto damage = [&] { Damage(main()), Damage(backup(".lss")), Damage(backup(".lsl")); };
    const auto remove = [&] { fs::remove(main()), fs::remove(backup(".lss")), fs::remove(backup(".lsl")); };
    const auto playOffline = [&] {
        SetOnline(false);
        Save().Resources().SetCoins(7);
        Sync().SaveAndSync();
        Settle();
        SetOnline(true);
    };
    /// The first sync goes wrong, or never ends and times out; the player plays meanwhile.
    const auto playWhileTheLoginGoes = [&](Fault fault) {
        // Captures fault by value, since the parameter is gone by the time the path runs. The wait
        // outlasts the time-out, so even a login that stalls has ended before the coins change.
        return [&, fault](const std::string&) {
            Faults().Always("LogInWithDevice", fault);
            Sync().Init();
            RunFor(SyncTimeOut + 1);
            Save().Resources().SetCoins(7);
            Faults() = {};
        };
    };
    const struct {
        std::string path;
        std::function<void()> lose;
        /// What happens on the new game before the first sync that works.
        std::function<void(const std::string& device)> then;
        /// Whether the files were there and set aside, so that the player is told.
        bool lost = true;
        // Whether the new game makes progress before the sync that works, which decides between a
        // question and a silent restore.
        bool plays = false;
        int accountCoins = 149;
        /// Something that is no file is set aside with a warning alone, where a damaged file is an error.
        bool isDamaged = true;
    } paths[] = {
        {"damaged", damage},
        {"a folder in the save's place",
         [&] {
             // A folder with something in it takes the file's place; with one backup gone and the
             // other damaged, none of the three can be loaded.
             fs::remove(main()), fs::create_directories(main() / "x");
             fs::remove(backup(".lss")), Damage(backup(".lsl"));
         }},
        {"a device in the save's place, and no backups",
         [&] {
             // Reading /dev/zero never comes to an end, so a loader that did not look at the kind
             // of file first would hang here.
             fs::remove(main()), fs::create_symlink("/dev/zero", main());
             fs::remove(backup(".lss")), fs::remove(backup(".lsl"));
         },
         {},
         true,
         false,
         149,
         false},
        {"all three deleted", remove, {}, false},
        {"all three dangling links",
         [&] {
             remove();
             // The links lead nowhere and count as missing files, so nothing is set aside and the
             // player is not told.
             for (const fs::path& file : {main(), backup(".lss"), backup(".lsl")})
                 fs::create_symlink(file.parent_path() / "gone", file);
         },
         {},
         false},
        {"lost, then a start offline", damage, [&](const std::string& device) { SetOnline(false), Open(device); }},
        {"played offline", damage, [&](const std::string&) { playOffline(); }, true, true},
        {"played offline, then two more starts offline", damage,
         [&](const std::string& device) {
             // Ends by going online again, hence the second SetOnline(false) before the two
             // starts.
             playOffline();
             SetOnline(false), Open(device), Open(device), SetOnline(true);
         },
         true, true},
        {"played offline and killed", damage, [&](const std::string& device) { playOffline(), Open(device); }, true,
         true},
        {"played while the cloud file could not be used", damage, playWhileTheLoginGoes(Fault::Fail), true, true},
        {"played while the cloud file was held", damage, playWhileTheLoginGoes(Fault::Stall), true, true},
        {"played while the account's copy could not be read", damage, playWhileTheLoginGoes(Fault::Nonsense), true,
         true},
        {"played while the sync was on its way", damage,
         [&](const std::string&) {
             Sync().Init();
             Save().Resources().SetCoins(7);
         },
         true, true},
        {"played, asked, and ended before the answer", damage,
         [&](const std::string& device) {
             playOffline();
             StartSync();
             Open(device);
         },
         true, true},
        {"played, on an account that holds nothing", damage, [&](const std::string&) { playOffline(); }, true, true, 0},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.path);
        // The name of the path is also the device's name, so it must be unique: each path needs an
        // account and files that no other has touched.
        const std::string device = path.path;
        Start(device);
        Earn(100);
        Start(device);
        Earn(path.accountCoins);
        ASSERT_TRUE(fs::exists(main()) && fs::exists(backup(".lss")) && fs::exists(backup(".lsl")));
        path.lose();
        {
            // Kept to the scope around Open(), so an error logged in a later step still fails the
            // test. When no files were there to be damaged, the error may fail to appear.
            std::optional<Testing::ExpectedErrors> damaged;
            if (path.isDamaged) damaged.emplace("while loading");
            if (damaged && !path.lost) damaged->MayStaySilent();
            Open(device);
        }
        if (path.then) path.then(device);
        int restored = 0;
        // Added after the path's own steps, since some of them boot again and a listener from
        // before would belong to the run that ended. The conflicts start from 0 because one path
        // has already been asked once.
        Sync().RestoredLostSave.Add(&_listener, [&] { ++restored; });
        _player.conflicts = 0;
        StartSync();
        const bool asks = path.plays && path.accountCoins != 0;
        EXPECT_EQ(_player.conflicts, asks ? 1 : 0);
        EXPECT_EQ(restored, path.lost && !path.plays ? 1 : 0);
        EXPECT_EQ(Coins(), path.plays ? 7 : path.accountCoins);
        if (asks && _player.choose) {
            EXPECT_EQ(_player.cloudCoins, path.accountCoins);
            Choose(KeepLocalAndOverwriteCloud);
        }
        EXPECT_EQ(CloudCoins(), path.plays ? 7 : path.accountCoins);
        EXPECT_FALSE(Save().ReplacesLostSave());

        // Told once; and from now on the save is the account's, whose changes on both sides are asked about.
        Open(device);
        Sync().RestoredLostSave.Add(&_listener, [&] { ++restored; });
        // Gives the save a change that is unsynced and belongs to no account. If it still counted
        // as a new game in a lost save's place, the account's copy would be taken unasked.
        Save().Resources().SetCoins(Coins() + 1);
        Save().SetIsSynced(false);
        Save().SetPlayFabId("");
        _player.conflicts = 0;
        StartSync();
        EXPECT_EQ(restored, path.lost && !path.plays ? 1 : 0);
        EXPECT_EQ(_player.conflicts, 1);
        // The last question stays unanswered, and its callback must not be mistaken for one from
        // the next path.
        _player.choose = {};
    }
}

TEST_F(SyncTest, AnotherAccountsUnsyncedProgressIsNotErasedUnasked) {
    ShareAccount();
    Start("laptop");
    EarnOffline(555);
    ConnectSocial();
    ASSERT_EQ(_player.conflicts, 1);
    EXPECT_EQ(Coins(), 555);
    Choose(KeepLocalAndOverwriteCloud);
    EXPECT_EQ(CloudCoins(), 555);
}

TEST_F(SyncTest, ALinkReadsTheCloudBeforeAnythingIsUploaded) {
    Start("phone");
    Earn(100);
    // A reinstall: the same device, a new save, and a social session that is not linked yet.
    Faults().Always("LinkFacebookAccount", Fault::Fail);
    ConnectSocial();
    Open("phone");
    Save().ResetData();
    Save().SetPlayFabId("");
    StartSync();

    // The new save holds nothing to keep, so the account's copy takes its place, and nothing is sent before it.
    EXPECT_EQ(_player.conflicts, 0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(CloudCoins(), 100);
}

TEST_F(SyncTest, AnotherAccountsVersionIsNotSentAsKnown) {
    Start("phone");
    Earn(100);
    // A version says something only within one account. If the equal number were sent as known,
    // the upload would pass and overwrite the 100 coins, so a conflict has to come instead.
    Save().SetPlayFabId("SOMEONE-ELSE");  // At the same version as this account's data.
    Earn(5);
    EXPECT_EQ(_player.conflicts, 1);
    EXPECT_EQ(CloudCoins(), 100);
}

TEST_F(SyncTest, LoggingOutMovesTheSaveToANewAccountOnlyIfAllowed) {
    const int freshCoins = PlayerData().Resources().Coins();
    // The save moves only when the game allows it and the player agrees: each of the last two rows
    // takes away one of the two, and the new account then starts with a new player's coins.
    for (const auto& [device, allowed, agreed, coins] : {std::tuple{"moved", true, true, 9000},
                                                         {"refused", true, false, freshCoins},
                                                         {"forbidden", false, true, freshCoins}}) {
        Start(device);
        // A social account for each round; with a shared one, the second device would enter the
        // first one's account.
        Desktop().social.account.id = device;
        Earn(9000);
        ConnectSocial();
        const std::string linkedAccount = Session().PlayFabId();
        Sync().allowTransfer = allowed;
        _player.allowsTransfer = agreed;

        Social().LogOut();
        Settle();
        EXPECT_NE(Sync().PlayFabId(), linkedAccount) << device;
        EXPECT_EQ(Sync().FacebookId(), "");
        EXPECT_EQ(Coins(), coins) << device;
        EXPECT_EQ(CloudCoins(), coins) << device;
    }
}

TEST_F(SyncTest, ASaveIsWrittenBeforeTheFirstSyncAndDuringAnother) {
    Open("phone");
    Faults().Always("LogInWithDevice", Fault::Stall);
    Earn(11);
    Start("phone");
    EXPECT_EQ(Coins(), 11);

    // Earn(12) starts a sync that never gets its answer, and Earn(13) comes while it hangs. The 13
    // coins found after the restart show that the file is written without waiting for the sync.
    Faults().Always("GetUserData", Fault::Stall);
    Earn(12);
    Earn(13);
    Open("phone");
    EXPECT_EQ(Coins(), 13);
    EXPECT_FALSE(Save().IsSynced());
}

TEST_F(SyncTest, RequestsDuringASyncMakeOneMore) {
    Start("phone");
    // The first request starts a sync, and the other five, made while it runs, are merged into one
    // more, which gives two Synced events for six calls.
    for (int i = 0; i < 6; ++i) Sync().SaveAndSync();
    Settle();
    EXPECT_THAT(_events, ElementsAre("Initialized", "Synced", "Synced"));
}

TEST_F(SyncTest, WhatChangesDuringAnUploadIsNotCalledSynced) {
    Start("phone");
    Sync().SaveAndSync();
    // One step brings the sync as far as the upload in flight, which the assertion confirms. The
    // answer covers the data that was sent, so the coins set after it leave the save unsynced.
    Step();
    ASSERT_TRUE(Session().IsUpdatingUserData());
    Save().Resources().SetCoins(31);
    Settle();
    EXPECT_FALSE(Save().IsSynced());
}

TEST_F(SyncTest, ALaterSyncSaysHowItEnded) {
    // Synced says that the sync ran to its end, not that the upload was made: it comes even when
    // UpdateUserData fails. IsSynced() is what tells whether the cloud has the data.
    for (const auto& [operation, fault, event] : {std::tuple{"GetUserData", Fault::Fail, "Abandoned"},
                                                  {"GetUserData", Fault::Stall, "Abandoned"},
                                                  {"UpdateUserData", Fault::Fail, "Synced"}}) {
        Start("phone");
        Faults().Always(operation, fault);
        Sync().SaveAndSync();
        RunFor(SyncTimeOut + 1);
        EXPECT_THAT(_events, ElementsAre("Initialized", event)) << operation;
        EXPECT_FALSE(Save().IsSynced());
    }
}

TEST_F(SyncTest, ASocialLoginThatTheBackendNeverFollowsUpEndsToo) {
    Start("phone");
    Faults().Always("LinkFacebookAccount", Fault::Stall);
    ConnectSocial();
    RunFor(SyncTimeOut);
    EXPECT_THAT(_events, ElementsAre("Initialized", "Abandoned"));
}

TEST_F(SyncTest, ASocialLoginAfterAnOfflineStartSyncs) {
    Open("phone");
    SetOnline(false);
    StartSync();
    EXPECT_FALSE(Session().IsLoggedIn());
    SetOnline(true);
    ConnectSocial();
    EXPECT_THAT(_events, ElementsAre("Initialized", "Synced"));
    EXPECT_EQ(Sync().FacebookId(), Desktop().social.account.id);
}

TEST_F(SyncTest, StartUpWaitsForTheNetworkCheck) {
    Open("phone");
    Desktop().world.network = Platform::NetStatus::PendingVerification;
    StartSync();
    EXPECT_THAT(_events, IsEmpty());
    SetOnline(true);
    Settle();
    EXPECT_THAT(_events, ElementsAre("Initialized"));
}

TEST_F(SyncTest, UnreadableCloudDataEndsStartUpAndIsLeftAlone) {
    Testing::ExpectedErrors complaints;
    complaints.MayStaySilent();
    ShareAccount();
    Earn(200);
    Open("phone");
    Faults().Always("LogInWithFacebook", Fault::Nonsense);
    StartSync();
    // Start-up ends as usual with the phone's own 100 coins, and the 200 in the cloud are not
    // overwritten by a device that could not read them.
    EXPECT_THAT(_events, ElementsAre("Initialized"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(CloudCoins(), 200);
}

// The start with the most calls: unsynced progress and a social session that still has to be linked.
TEST_F(SyncTest, NoFaultAtAnyCallBlocksStartUpOrLosesProgress) {
    for (const Fault fault : {Fault::Fail, Fault::Stall, Fault::LoseAnswer, Fault::Nonsense}) {
        int spoiled = 0;
        // Spoils call 0, then call 1 and so on, until a start makes too few calls to reach the one
        // chosen. Each round takes a new device, so an earlier fault leaves no trace.
        for (bool wasReached = true; wasReached; ++spoiled) {
            const std::string device = fmt::format("device-{}-{}", static_cast<int>(fault), spoiled);
            SCOPED_TRACE(device);
            Start(device);
            Desktop().social.account.id = device;
            Faults().Always("LinkFacebookAccount", Fault::Fail);
            ConnectSocial();
            EarnOffline(4321);

            Open(device);
            int call = 0;
            // Refers to locals of this round and must not outlive it; CloudCoins() below clears
            // the faults before the round ends.
            Faults().decide = [&](std::string_view) { return call++ == spoiled ? fault : Fault::None; };
            Sync().Init();
            RunFor(SyncTimeOut + 0.1f, 30);
            wasReached = call > spoiled;
            EXPECT_THAT(_events, ElementsAre("Initialized"));
            EXPECT_FALSE(Sync().IsSyncing());

            Start(device);
            EXPECT_EQ(Coins(), 4321);
            EXPECT_EQ(CloudCoins(), 4321);
        }
        // The last round is the one that reached no fault, and the loop still adds one after it. A
        // value of 8 therefore means that calls 0 to 6 were each spoiled once.
        EXPECT_GT(spoiled, 7);
    }
}

}  // namespace
}  // namespace Fizzwick2
