/*
 * Checks buying, rewarded videos, outgoing links and the storage permission against a simulated
 * platform. Purchases run from the store through the signals into the save, with faults injected
 * on the way, and reopening the store stands for restarting the game. Videos are requested by a
 * screen that is told how they ended, while a spinner covers the wait.
 */
#include "commerce/AppConstants.h"
#include "commerce/Permissions.h"
#include "commerce/ads/AdsService.h"
#include "commerce/store/PurchaseManager.h"
#include "commerce/store/PurchaseSignals.h"
#include "framework/NavigationSignals.h"
#include "framework/services/ServiceRegistry.h"
#include "gamedata/GameDataSignals.h"
#include "persistence/PlayerDataController.h"
#include "platform/ServiceSettings.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using namespace testing;

class PurchaseTest : public Testing::ServicesTest {
protected:
    static constexpr const char* Pouch = "gems.pouch";

    // Can be called again within a test to restart the game with what is on disk. Listeners are
    // added before things settle, so an announcement made during the start is heard too.
    void OpenStore(bool online = true) {
        Boot();
        SetOnline(online);
        StartServices();
        Build(
            R"({name: Store, PurchaseManager: {productLists: [store/products]}, PurchaseReceiver: {list: store/in_app}})");
        MessageBroker::Receive<DidPurchaseSuccess>(&_listener,
                                                   [this](const auto& bought) { _heard.push_back(bought.productID); });
        MessageBroker::Receive<DidPurchaseFail>(&_listener,
                                                [this](const auto& failed) { _heard.push_back(failed.resultKey); });
        Settle();
    }
    void Buy(const std::string& id) {
        PurchaseManager::Instance()->Purchase(id);
        Settle();
    }
    // Counts whole pouches in the save above the gems that PlayerData() holds. The division drops
    // a remainder, so a partial grant would not show.
    static int PouchesOwned() {
        const int gems = Assets::Load<InAppList>("store/in_app")->GetInAppDataForID(Pouch)->resources.Premium();
        return (Save().Resources().Premium() - PlayerData().Resources().Premium()) / gems;
    }

    // Product ids of successes and message keys of failures share this list, so its order is the
    // order of announcements. It is not cleared by OpenStore().
    std::vector<std::string> _heard;
};

TEST_F(PurchaseTest, EveryProductIsSoldAndGrantsGems) {
    OpenStore();
    // Without this an empty product list would let the loop pass without checking anything.
    ASSERT_THAT(PurchaseManager::Instance()->Products(), Not(IsEmpty()));
    for (const Platform::Product& product : PurchaseManager::Instance()->Products()) {
        const int before = Save().Resources().Premium();
        Buy(product.id);
        EXPECT_GT(Save().Resources().Premium(), before) << product.id;
    }
}

TEST_F(PurchaseTest, GemsAreOnDiskEvenWhileASyncHangsAndAreNeverReplayed) {
    OpenStore();
    // The sync started next never gets its answer, so the purchase has to reach the disk without
    // waiting for it.
    Faults().Always("GetUserData", Fault::Stall);
    Sync().SaveAndSync();
    Buy(Pouch);
    EXPECT_THAT(_heard, ElementsAre(Pouch));
    OpenStore();
    // Exactly one after the restart: none would mean the gems were not saved, two that the
    // purchase was credited again.
    EXPECT_EQ(PouchesOwned(), 1);
    EXPECT_GT(Save().GetInappWeight(), 0);
}

TEST_F(PurchaseTest, APaymentThatTheGameMissedIsCreditedOnceAtTheNextStart) {
    OpenStore();
    // The payment goes through but the game never hears of it, which is why no pouch is owned
    // until the next start.
    Faults().Always("Purchase", Fault::LoseAnswer);
    Buy(Pouch);
    EXPECT_EQ(PouchesOwned(), 0);
    OpenStore();
    // The second restart shows that the credit is not repeated. Nothing is announced for it
    // either, as the empty list below proves.
    OpenStore();
    EXPECT_EQ(PouchesOwned(), 1);
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(PurchaseTest, FailuresAreAnnouncedWithOrWithoutAProduct) {
    OpenStore();
    Buy("no.such.product");
    Faults().Always("Purchase", Fault::Fail);
    Buy(Pouch);
    // Clears the declined payment, so that the third failure can come only from the player turning
    // down the sheet.
    Faults() = {};
    Desktop().store.confirmSheet = [](const auto&, const auto& answer) { answer(false); };
    Buy(Pouch);
    EXPECT_THAT(_heard, ElementsAre("prompts.purchase.failure.productunavailable", EndsWith(".paymentdeclined"),
                                    EndsWith(".usercancelled")));
    EXPECT_EQ(PouchesOwned(), 0);
}

TEST_F(PurchaseTest, APurchaseBringsALoginAboutOrIsDropped) {
    OpenStore(false);
    Buy(Pouch);
    RunFor(12);
    SetOnline(true);
    // The wait outlasts the offline request. Were it still pending, the next purchase would be
    // heard twice instead of once.
    EXPECT_THAT(_heard, IsEmpty());
    Buy(Pouch);
    RunFor(2);
    EXPECT_THAT(_heard, ElementsAre(Pouch));
}

// Notes the answers in one string, so that a repeated or an unexpected call shows up in a
// comparison.
struct AdScreen : Object, AdsControllerDelegate {
    void OnAdsFinishedPlaying() override { heard += "finished;"; }
    void OnAdsFailed() override { heard += "failed;"; }
    std::string heard;
};

class AdsTest : public Testing::ServicesTest {
protected:
    AdsTest() {
        // The service has to be registered before services start, or it would not be started with
        // them.
        ServiceRegistry::Get().Add(*Spawn<AdsService>());
        StartServices();
        // Keeps the callback instead of playing anything; the video lasts until a test calls it.
        Desktop().ads.screen = [this](auto finished) { _finishVideo = finished; };
        MessageBroker::Receive<ShowAdSpinner>(&_listener, [this] { _isSpinning = true; });
        MessageBroker::Receive<HideAdSpinner>(&_listener, [this] { _isSpinning = false; });
    }

    static void Show(AdScreen& screen) { AdsController::Get().ShowAd(&screen, AdsPlacementType::Boost); }

    AdScreen _screen;
    std::function<void()> _finishVideo;
    bool _isSpinning = false;
};

TEST_F(AdsTest, TheRewardComesOnceOnResumeToTheLastWhoAsked) {
    AdScreen earlier;
    Show(earlier);
    // Asking again before the video opens hands the reward to this screen, and the earlier one
    // hears nothing.
    Show(_screen);
    EXPECT_TRUE(_isSpinning);
    Settle();
    EXPECT_FALSE(_isSpinning);
    EXPECT_EQ(_screen.heard, "");

    _finishVideo();
    Settle();
    // Going to the background and back is part of finishing a video. The single "finished;" shows
    // that this does not bring the reward twice.
    _runtime->SetInBackground(true);
    _runtime->SetInBackground(false);
    EXPECT_EQ(_screen.heard, "finished;");
    EXPECT_EQ(earlier.heard, "");
}

TEST_F(AdsTest, AScreenThatIsGoneIsNotCalled) {
    auto screen = std::make_unique<AdScreen>();
    Show(*screen);
    Settle();
    // The screen is destroyed while its video is still running, so the callback arrives with
    // nobody left to tell.
    screen.reset();
    _finishVideo();
    Settle();
    EXPECT_TRUE(AdsController::Get().HasRewardedAds());
}

TEST_F(AdsTest, NoWayOfFailingLeavesTheSpinnerUp) {
    SetOnline(false);
    Show(_screen);
    // Offline, the failure is reported within the call, without a step in between.
    EXPECT_EQ(_screen.heard, "failed;");
    SetOnline(true);
    for (const Fault fault : {Fault::Stall, Fault::Fail}) {
        Faults().Always("ShowRewardedVideo", fault);
        Show(_screen);
        RunFor(16, 10);
        EXPECT_FALSE(_isSpinning);
    }
    // One report is from being offline, so the two faults add just one between them, though the
    // spinner goes down after both.
    EXPECT_EQ(_screen.heard, "failed;failed;");
}

TEST_F(AdsTest, AChildGetsTheOtherKey) {
    const auto& settings = Platform::ServiceSettings::Get();
    EXPECT_EQ(Desktop().ads.AppKey(), settings.adAppKey);
    // Thirteen is the first age with the ordinary key, which is also in use before an age is
    // known.
    for (const auto& [age, key] : {std::pair{12, settings.adAppKeyUnder13}, {13, settings.adAppKey}}) {
        PlayerDataController::Get().SetPlayerAge(age);
        MessageBroker::Publish<PlayerAgeChangedSignal>();
        EXPECT_EQ(Desktop().ads.AppKey(), key);
    }
}

TEST_F(AdsTest, AKeyThatTheNetworkWouldRefuseShowsNothing) {
    EXPECT_TRUE(AdsController::Get().HasRewardedAds());
    // One key has capitals, one is a character short, one a character long and one is empty. Each
    // leads to a failed request, hence four reports.
    for (const char* key : {"3BE0D71C", "3be0d71", "3be0d71cc", ""}) {
        const Testing::ExpectedErrors refused("refuses the app key");
        Desktop().ads.Initialize(key);
        Desktop().ads.EnableDiagnostics();
        Show(_screen);
        EXPECT_FALSE(_isSpinning) << key;
    }
    EXPECT_EQ(_screen.heard, "failed;failed;failed;failed;");
}

using LinksTest = Testing::ServicesTest;

TEST_F(LinksTest, MailAndStoreLinksHaveTheirForms) {
    AppConstants::OpenSupport();
    EXPECT_EQ(Desktop().links.LastOpened(), "mailto:support@example.com?subject=Fizzwick 2 Support&body=");
    AppConstants::OpenRateGame();
    EXPECT_EQ(Desktop().links.LastOpened(), "market://details?id=com.example.fizzwick2");
}

using PermissionsTest = Testing::ServicesTest;

TEST_F(PermissionsTest, AreAskedForFromApiLevel23) {
    using enum Platform::PermissionState;
    Desktop().permissions.states[std::string(Platform::ReadStoragePermission)] = ShouldAsk;
    // Android asks for permissions at run time from API level 23. Level 22 must come first: there
    // the state stays untouched, while the second round changes it to granted.
    for (const auto& [level, state] : {std::pair{22, ShouldAsk}, {23, Granted}}) {
        Desktop().permissions.apiLevel = level;
        Spawn<Permissions>();
        Step();
        EXPECT_EQ(Desktop().permissions.Check(Platform::ReadStoragePermission), state);
    }
}

}  // namespace
}  // namespace Fizzwick2
