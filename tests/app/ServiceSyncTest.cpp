#include "app/FW2DataServicesRoot.h"
#include "engine/ui/Canvas.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "framework/SystemSignals.h"
#include "framework/scenes/SceneRoot.h"
#include "online/social/FacebookManager.h"
#include "persistence/DataManager.h"
#include "screens/sync/SyncConflictSceneData.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

class ServiceSyncTest : public Testing::GameTest {
protected:
    ServiceSyncTest() {
        Launch();
        Play("loaded");
        MessageBroker::Receive<ShowAdSpinner>(&owner, [this] { spinning = true; });
        MessageBroker::Receive<HideAdSpinner>(&owner, [this] { spinning = false; });
        MessageBroker::Receive<SystemReloadData>(&owner, [this] { ++reloads; });
    }

    static FW2DataServicesRoot& Root() { return *QuillManager::Services().As<FW2DataServicesRoot>(); }
    static std::string State() { return Root().ServiceFsm().GetCurrentState()->GetName(); }

    Object owner;
    bool spinning = false;
    int reloads = 0;
};

TEST_F(ServiceSyncTest, ASocialLoginSpinsUntilItsSyncAndThenReloads) {
    FacebookManager::Instance()->LogInWithReadPermissions();
    EXPECT_TRUE(spinning);
    Play("wait 5");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Idle", false, 1));
}

TEST_F(ServiceSyncTest, LosingTheNetworkDuringALoginOrALogoutEndsTheSpinnerWithoutAReload) {
    FacebookManager::Instance()->LogInWithReadPermissions();
    ASSERT_TRUE(_driver->WaitUntil([] { return State() == "WaitingForSync"; }, 5));
    Play("network off; wait 5");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Idle", false, 0));

    FacebookManager::Instance()->LogOut();
    Play("wait 5");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Idle", false, 0));
}

TEST_F(ServiceSyncTest, AConflictIsShownAboveTheLoadingScreensAndWaitsForThePlayer) {
    PlayFabSyncManager& sync = *PlayFabSyncManager::Instance();
    const auto save = std::dynamic_pointer_cast<PlayFabData>(DataManager::Instance()->GetSaveData(0));
    FacebookManager::Instance()->LoggingOut();
    Root().ResolveConflict(save, save, [&](PlayFabSyncResolution) { sync.Synced(); });
    sync.SyncAbandoned();
    Play("wait 1");
    EXPECT_EQ(std::tuple(State(), spinning, reloads), std::tuple("Disconnecting", false, 0));

    const auto screen = SceneRoot::Of("SyncConflictUI");
    const auto canvas = screen->GetComponentInChildren<Canvas>();
    EXPECT_EQ(canvas->WorldCamera(), QuillManager::PreloaderCamera());
    EXPECT_EQ(canvas->GetSortingLayer(), SortingLayer::LoadingScreen);

    screen->SceneData<SyncConflictSceneData>()->conflictResolutionAction({});
    EXPECT_EQ(std::tuple(State(), reloads), std::tuple("Idle", 1));
}

}  // namespace
}  // namespace Fizzwick2
