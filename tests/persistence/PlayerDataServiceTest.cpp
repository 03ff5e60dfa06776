/*
 * Drives the player data controller and its service on an offline device and checks when the save
 * is written, how levels pay and how mana refills. The fixture boots a runtime over files that
 * outlast it, so a test can call Boot() and read back what reached the disk. Two counters tell
 * writes from syncs. Mana follows the save's last-online time, which the tests move by hand, while
 * a waiting save follows the seconds that RunFor() lets pass.
 */
#include "persistence/PlayerDataService.h"

#include "commerce/analytics/AnalyticsService.h"
#include "framework/services/ServiceRegistry.h"
#include "online/PlayFabSyncManager.h"
#include "online/TimeCheatPreventionService.h"
#include "platform/desktop/DesktopServices.h"
#include "support/EngineTest.h"

namespace Fizzwick2 {
namespace {

using enum SaveDataType;
using testing::Pair;

/// The player's data on a device without a network, where the trusted clock is the save's last-online time.
class PlayerDataTest : public Testing::EngineTest {
protected:
    PlayerDataTest() { Boot(); }

    /// Ends the run without notice and starts another over the same files.
    void Boot() {
        Restart();
        Platform::DesktopServices::Provide({.offline = true});
        const Ref<GameObject> services = Build(R"(
            name: Services
            DataManager: {dataFiles: [{fileName: player.dat, type: PlayerData}]}
            PlayerManaTimer: {}
            PlayerDataService: {playerLevelReference: player/levels, manaTimer: $self})");
        _service = services->GetComponent<PlayerDataService>();
        ServiceRegistry::Get().Add(*_service);
        ServiceRegistry::Get().Add(*Spawn<TimeCheatPreventionService>());
        const auto analytics = Spawn<AnalyticsService>();
        ServiceRegistry::Get().Add(*analytics);

        const auto sync = PlayFabSyncManager::Instance();
        DataManager::Instance()->LoadData();
        RunFor(1);
        _service->InitializeWithOnlineDependencies(false);
        // Offline, a sync that is asked for ends as abandoned, so this counts the attempts. A
        // later Boot() does not set the counters back.
        sync->SyncAbandoned.Add(_service.Get(), [this] { ++_syncs; });
        DataManager::Instance()->DataSaved.Add(_service.Get(), [this] { ++_writes; });
    }

    std::pair<int, int> WritesAndSyncs() const { return {_writes, _syncs}; }

    void Request(SaveDataType type, int times = 1) {
        while (times-- > 0) player.Save(type);
    }

    DateTime TrustedNow() const { return player.SaveData().PlayerInfo().LastOnlineTime(); }
    void StayAway(double minutes) {
        player.SaveData().PlayerInfo().SetLastOnlineTime(TrustedNow().AddMinutes(minutes));
    }

    // Moves the trusted clock and the frames on together, a second at a time, as play does.
    // StayAway() moves the clock alone, as an absence does.
    void PlayFor(int minutes) {
        for (int second = 0; second < minutes * 60; ++second) {
            player.SaveData().PlayerInfo().SetLastOnlineTime(TrustedNow().AddSeconds(1));
            Step(1, 1);
        }
    }

    PlayerDataController& player = PlayerDataController::Get();
    Ref<PlayerDataService> _service;
    int _writes = 0;
    int _syncs = 0;
};

TEST_F(PlayerDataTest, SoftRequestsWaitForTheTenthOrForThirtyRealSeconds) {
    Time::SetScale(0);
    Request(SoftData, 9);
    EXPECT_THAT(WritesAndSyncs(), Pair(0, 0));
    // These make 34 requests, yet only the tenth writes at once; those after it wait for the
    // timer.
    Request(SoftData, 25);
    RunFor(29);
    EXPECT_THAT(WritesAndSyncs(), Pair(1, 0));
    RunFor(2);
    EXPECT_THAT(WritesAndSyncs(), Pair(2, 1));
    Request(SoftData);
    RunFor(100, 10);
    EXPECT_THAT(WritesAndSyncs(), Pair(3, 2));
}

TEST_F(PlayerDataTest, TheBatterySaverWritesAfterOneMinuteAndSyncsAfterTwo) {
    player.SetBatterySaver(true);
    Request(SoftData, 19);
    // The counts are running totals at 59, 61, 119 and 121 seconds. Nineteen requests do not write
    // by their number here, as ten do without the saver.
    for (const auto& [seconds, writes, syncs] : {std::tuple(59, 0, 0), {2, 1, 0}, {58, 1, 0}, {2, 2, 1}}) {
        RunFor(static_cast<float>(seconds), 10);
        EXPECT_THAT(WritesAndSyncs(), Pair(writes, syncs));
    }
}

TEST_F(PlayerDataTest, FirmRequestsWriteAtOnce) {
    Request(AlwaysLocal, 9);
    EXPECT_THAT(WritesAndSyncs(), Pair(9, 0));
    // The tenth makes two writes, its own and one that goes with the sync: 9 + 2 = 11.
    Request(AlwaysLocal);
    EXPECT_THAT(WritesAndSyncs(), Pair(11, 1));
    Request(SoftData);
    Request(AlwaysOnline);
    RunFor(40, 10);
    EXPECT_THAT(WritesAndSyncs(), Pair(12, 2));
}

TEST_F(PlayerDataTest, NothingIsWrittenWhileSavingIsOff) {
    // Made while saving is still on, so it is pending at the switch, and Quit() must not write it
    // either.
    Request(SoftData);
    Component::Publish(ToggleDataSavingSignal{false});
    for (const SaveDataType type : {SoftData, AlwaysLocal, AlwaysOnline}) Request(type, 12);
    _runtime->Quit();
    EXPECT_THAT(WritesAndSyncs(), Pair(0, 0));
}

TEST_F(PlayerDataTest, APendingRequestIsWrittenAfterEveryFocusHandler) {
    // Spawned after the service, so its handler comes later. The coin it adds reaches the file
    // only if the write waits for it: 10 + 1 = 11.
    struct LateHandler : Component {
        void OnApplicationFocus(bool) override { PlayerDataController::Get().EarnCoins(1); }
    };
    _runtime->SetInBackground(true);
    _runtime->SetInBackground(false);
    EXPECT_EQ(_writes, 0);

    Spawn<LateHandler>();
    Request(AlwaysLocal);
    player.EarnCoins(10);
    Request(SoftData);
    _runtime->SetInBackground(true);
    Boot();
    EXPECT_EQ(player.Coins(), 11);

    player.EarnCoins(100);
    Request(SoftData);
    _runtime->Quit();
    Boot();
    EXPECT_EQ(player.Coins(), 111);
}

TEST_F(PlayerDataTest, OnlyAFirmWriteMarksTheSaveAsUnsynced) {
    player.SaveData().SetIsSynced(true);
    // The tenth of these writes the file, so the flag read after Boot() comes from the disk.
    Request(SoftData, 10);
    Boot();
    EXPECT_TRUE(player.SaveData().IsSynced());
    Request(AlwaysLocal);
    Boot();
    EXPECT_FALSE(player.SaveData().IsSynced());
}

TEST_F(PlayerDataTest, ExperiencePaysEachLevelReachedUpToTheLast) {
    const PlayerLevelReference& table = _service->Levels();
    player.EarnExperience(table.RequiredExperienceForLevel(3), false);
    // The table counts from zero: entries 1 and 2 hold the rewards of levels 2 and 3, and one
    // earning pays both.
    EXPECT_EQ(player.Coins(), table.levels[1].levelReward.Coins() + table.levels[2].levelReward.Coins());
    EXPECT_EQ(player.ProgressAvatarUnlockedIndex(), table.GetProgressAvatarIndex(2));

    // Added to the total, this would wrap around; it stops at what level 10 needs.
    player.EarnExperience(UINT64_MAX, false);
    EXPECT_EQ(player.SaveData().PlayerInfo().TotalExperience(), table.RequiredExperienceForLevel(10));
    const int coins = player.Coins();
    player.EarnExperience(5000, false);
    EXPECT_EQ(player.Coins(), coins);
}

TEST_F(PlayerDataTest, LevelAndCapacityFollowTheCloudCopyAndAReset) {
    const int firstCapacity = player.GetMaxManaCapacity();
    const uint64_t experience = _service->Levels().RequiredExperienceForLevel(6);
    ASSERT_TRUE(player.SaveData().IngestUserData({{"PlayerInfo", fmt::format(R"({{"_exp":{}}})", experience)}}));
    // The cloud copy has raised the total to level 6. One point more must not pay for the levels
    // that came with it.
    player.EarnExperience(1, false);
    EXPECT_EQ(player.Coins(), 0);
    StayAway(24 * 60);
    player.CheckDurationClaim();
    EXPECT_EQ(player.Mana(), _service->Levels().levels[5].manaCapacity);

    player.ResetData();
    Boot();
    EXPECT_EQ(player.GetMaxManaCapacity(), firstCapacity);
}

TEST_F(PlayerDataTest, ResourcesStayWithinTheirRanges) {
    player.EarnCoins(4);
    {
        const Testing::ExpectedErrors errors("Spent 10 coins with only 4");
        player.SpendCoins(10);
    }
    EXPECT_EQ(player.Coins(), 0);
    for (int times = 0; times < 2; ++times) player.EarnCoinDoubler(INT_MAX);
    EXPECT_EQ(player.CoinDoubler(), INT_MAX);
    player.EarnPremium(99'997);
    EXPECT_TRUE(player.CanPurchasePremium(1));
    EXPECT_FALSE(player.CanPurchasePremium(2));
}

TEST_F(PlayerDataTest, TheCatchUpKeepsTheRestOfAnIntervalForTheTimer) {
    player.SpendMana(10);
    // Mana is at 30 - 10 = 20. The 65 minutes hold six intervals of ten, which give 26, and the
    // five left over already count towards the next point.
    StayAway(65);
    player.CanUseTimers(true);
    player.CheckDurationClaim();
    player.UpdateManaTimers();
    EXPECT_EQ(player.Mana(), 26);
    EXPECT_EQ(player.GetNextManaTime(), TrustedNow().AddMinutes(5));
    PlayFor(4);
    EXPECT_EQ(player.Mana(), 26);
    PlayFor(2);
    EXPECT_EQ(player.Mana(), 27);

    StayAway(-600);
    player.CheckDurationClaim();
    EXPECT_EQ(player.Mana(), 27);
}

TEST_F(PlayerDataTest, TheTimerRunsToTheCapacityOfTheCurrentLevel) {
    player.CanUseTimers(true);
    player.SpendMana(30);
    player.EarnExperience(_service->Levels().RequiredExperienceForLevel(2), false);
    const int capacity = _service->Levels().levels[1].manaCapacity;
    // Without this, stopping at the first level's 30 could pass for the right capacity.
    ASSERT_GT(capacity, 30);
    int ticks = 0;
    bool showsCountdown = true;
    _service->Receive<ManaTickSignal>([&] { ++ticks; });
    _service->Receive<StartManaTimerSignal>(
        [&](const StartManaTimerSignal& signal) { showsCountdown = signal.showTimer; });

    // Two points short of full: 35 minutes hold three intervals, and only two of them may tick.
    player.EarnMana(capacity - player.Mana() - 2);
    PlayFor(35);
    EXPECT_EQ(player.Mana(), capacity);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(showsCountdown || player.HasManaTimer());
}

TEST_F(PlayerDataTest, ComingBackPaysEachIntervalOnce) {
    player.CanUseTimers(true);
    player.SpendMana(10);
    PlayFor(9);
    _runtime->SetInBackground(true);
    // 9 + 12 = 21 minutes: two points are paid and one minute stays over, so 8 more make nine and
    // another 2 pass the ten.
    StayAway(12);
    _runtime->SetInBackground(false);
    EXPECT_EQ(player.Mana(), 22);
    PlayFor(8);
    EXPECT_EQ(player.Mana(), 22);
    PlayFor(2);
    EXPECT_EQ(player.Mana(), 23);
}

}  // namespace
}  // namespace Fizzwick2
