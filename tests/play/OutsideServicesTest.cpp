/*
 * Checks how the game copes with the services around it: clocks, the backend, the store,
 * advertisements and notifications. The fixture launches the game, and the tests then steer the
 * simulated desktop services through script commands or injected faults. For the clocks,
 * UseEverythingUp first takes all that waiting could have earned and Gains then lists what has
 * come in since, so the two belong together in that order.
 */
#include "commerce/ads/AdsController.h"
#include "commerce/store/PurchaseManager.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "online/PlayFabSyncManager.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"
#include "platform/desktop/DesktopServices.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using namespace testing;
using Platform::DesktopServices;

class OutsideServicesTest : public Testing::GameTest {
protected:
    OutsideServicesTest() { Launch({.framesPerSecond = 20}); }

    /// Everything that waiting earns.
    std::vector<std::string> Gains() {
        // Both checks run first, so that whatever is due has been credited before the values are
        // read.
        player.CheckDurationClaim();
        stats.TriggerOnFocusChecks();
        std::vector<std::string> gains;
        if (player.Mana() > 0) gains.push_back("mana");
        // More than an hour must have passed, so the moments that the test itself takes do not
        // count.
        if (player.SaveData().TimeSinceLastCollect(0, CollectorType::Coins).TotalHours() > 1) gains.push_back("coins");
        if (stats.NextDailyResetDate() != _questsEnd) gains.push_back("quests");
        if (stats.CanClaimLoginReward()) gains.push_back("login bonus");
        return gains;
    }
    void UseEverythingUp() {
        // The game's own adjusted time and not the device's, so that every waiting period starts
        // at the moment the game believes in.
        const DateTime now = TimeCheatPreventionController::Get().GetAdjustedTime();
        player.SpendMana(player.Mana());
        player.SetLastManaTime(now);
        VenueDataController::Get().SetLastCollectDateForCollector(0, CollectorType::Coins, now);
        stats.ClaimLoginReward();
        stats.TriggerOnFocusChecks();
        // Gains compares with this date, so it is taken after the checks, which may themselves
        // move it.
        _questsEnd = stats.NextDailyResetDate();
        // The scripts restart and kill the game, which would otherwise come back with the old
        // holdings.
        player.Save(SaveDataType::AlwaysLocal);
    }

    // Member initializers run before the constructor's body, so both references are taken before
    // the launch and kept through every restart. They rely on Get returning the same object
    // throughout.
    PlayerDataController& player = PlayerDataController::Get();
    StatsDataController& stats = StatsDataController::Get();
    DateTime _questsEnd;
};

TEST_F(OutsideServicesTest, OnlyTheServersClockEarnsAnything) {
    Play("loaded");
    UseEverythingUp();
    // The cheats build on each other: the device's clock is moved again each time, and the network
    // that the fourth switches off stays off for the fifth.
    for (const char* cheat :
         {"suspend; clock device 90000; resume", "suspend; clock device 90000; restart; loaded",
          "clock device 90000; restart killed; loaded", "network off; suspend; clock device 90000; resume",
          "suspend; clock device 90000; restart; loaded"}) {
        Play(cheat);
        EXPECT_THAT(Gains(), IsEmpty()) << cheat;
        // A second look, in case something is credited a little after the return.
        Play("wait 1");
        EXPECT_THAT(Gains(), IsEmpty()) << cheat;
    }
    // The same shift on the server's clock brings all four gains, in the order in which Gains
    // checks them.
    Play("network on; suspend; clock server 90000; resume; wait 1");
    EXPECT_THAT(Gains(), ElementsAre("mana", "coins", "quests", "login bonus"));
}

TEST_F(OutsideServicesTest, ABackendThatNeverAnswersOnlyDelaysStartUp) {
    DesktopServices::Get().world.faults.Always("LogInWithDevice", Platform::Fault::Stall);
    // The login is left hanging, yet the game must reach the main menu within the limit.
    EXPECT_EQ(Play("loaded 60; look")["state"], "MainMenu");
}

TEST_F(OutsideServicesTest, TheStoreSheetSellsOnlyWhenConfirmed) {
    Play("loaded");
    const int gems = player.Premium();
    PurchaseManager::Instance()->Purchase("gems.pouch");
    Play("wait 1");
    EXPECT_EQ(TextOf("StoreSheet/Product"), "Pouch of Gems");
    EXPECT_EQ(TextOf("ShelfPrice"), "USD 4.99") << "as the market's card writes it";
    Play("back; gone StoreSheet/Frame");
    EXPECT_EQ(player.Premium(), gems);

    PurchaseManager::Instance()->Purchase("gems.pouch");
    // The game is killed soon after the purchase, so the 110 gems must have been kept for the next
    // start.
    Play("wait 1; tap \"Take it\"; wait 1; restart killed; loaded; wait 1");
    EXPECT_EQ(player.Premium(), gems + 110);
}

TEST_F(OutsideServicesTest, TheStoreSheetNamesTheProductInThePlayersLanguage) {
    Play("loaded; language ru; wait 1");
    PurchaseManager::Instance()->Purchase("gems.pinch");
    Play("wait 1");
    EXPECT_EQ(TextOf("StoreSheet/Product"), "Щепотка камней");
    EXPECT_EQ(TextOf("ShelfPrice"), "USD 0.99");
    Play("back; gone StoreSheet/Frame");
}

TEST_F(OutsideServicesTest, TheHouseAdRunsToItsEndAndPays) {
    // Counts the rewards. The ads controller gets a pointer to this local object, so the test has
    // to see the advertisement through to its end before returning.
    struct Screen : Object, AdsControllerDelegate {
        void OnAdsFinishedPlaying() override { ++rewards; }
        void OnAdsFailed() override {}
        int rewards = 0;
    } screen;
    Play("loaded");
    Time::SetScale(0);  // As over a paused level.
    AdsController::Get().ShowAd(&screen, AdsPlacementType::DoubleEarnings);
    // The back key must neither close the advertisement nor earn the reward early.
    Play("wait 2; back; wait 1");
    EXPECT_TRUE(Sees("Slogan"));
    EXPECT_EQ(screen.rewards, 0);
    Play("gone Slogan; wait 0.5");
    EXPECT_EQ(screen.rewards, 1);
    EXPECT_TRUE(TimeCheatPreventionController::Get().IsTimeFetched());
}

TEST_F(OutsideServicesTest, RemindersArePendingOnlyWhileThePlayerIsAway) {
    // A reference to the live list, so each check below sees its present state.
    const auto& pending = DesktopServices::Get().notifications.Pending();
    Play("loaded");
    UseEverythingUp();
    Play("suspend");
    EXPECT_THAT(pending, Contains(AllOf(Field(&Platform::Notification::channelId, "fw2_notif_collectors"),
                                        Field(&Platform::Notification::text, HasSubstr("mana is full")))));
    const std::size_t reminders = pending.size();
    Play("resume; wait 1");
    EXPECT_THAT(pending, IsEmpty());

    int refusals = 1;
    // Refuses the first reminder and lets the others through: the counter falls from 1 to 0 at the
    // first, and other operations leave it alone.
    DesktopServices::Get().world.faults.decide = [&refusals](std::string_view operation) {
        return operation == "ScheduleNotification" && refusals-- > 0 ? Platform::Fault::Fail : Platform::Fault::None;
    };
    Play("suspend");
    EXPECT_EQ(pending.size(), reminders - 1);  // A refused reminder costs only itself.
    Play("resume");
    // Also removes the function above, which refers to a local variable and must not outlive it.
    DesktopServices::Get().world.faults = {};
    player.SetUseNotifications(false);
    Play("suspend");
    EXPECT_THAT(pending, IsEmpty());
}

}  // namespace
}  // namespace Fizzwick2
