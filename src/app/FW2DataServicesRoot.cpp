/*
 * Runs the account sync as a state machine that goes from Init through Sync and SyncDone to Idle,
 * and leaves Idle for a conflict, a login or a logout. The sync and social managers raise events,
 * which ListenToManagers turns into the machine's transitions. Two flags carry what the machine
 * cannot see: that the player is still choosing between saves, and that a state is being left
 * because the sync was abandoned. Leaving an account change after a real sync, or leaving a
 * conflict, ends in a reload request.
 */
#include "app/FW2DataServicesRoot.h"

#include "framework/NavigationSignals.h"
#include "framework/SystemSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "online/social/FacebookManager.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/sync/SyncConflictSceneData.h"

namespace Fizzwick2 {
namespace {

constexpr std::string_view START_SYNC = "StartSync";
constexpr std::string_view SYNC_INITIALIZED = "SyncInitialized";
constexpr std::string_view CONNECTING_TO_FB = "ConnectingToFB";
constexpr std::string_view DISCONNECTING_FROM_FB = "DisconnectingFromFB";
constexpr std::string_view FB_CONNECT_SUCCESS = "FBConnectSuccess";
constexpr std::string_view FB_CONNECT_FAILED = "FBConnectFailed";
constexpr std::string_view SYNC_MANAGER_SYNCED = "SyncManagerSynced";
constexpr std::string_view SYNC_ABANDONED = "SyncAbandoned";
constexpr std::string_view SYNC_CONFLICT = "SyncConflictTriggered";

}  // namespace

REGISTER_COMPONENT(FW2DataServicesRoot);

// The machine has to be started before the managers are connected, because their events go
// straight to it.
void FW2DataServicesRoot::DidRegisterServices() {
    PrepareServiceFsm();
    ListenToManagers();
    Receive<SystemLoadOnlineData>([this] { _serviceFsm.SendEvent(START_SYNC); });
}

Routine FW2DataServicesRoot::InitializeLocalServices() {
    co_await DataServicesRoot::InitializeLocalServices();
    DataManager::Instance()->LoadData();
}

void FW2DataServicesRoot::PrepareServiceFsm() {
    _serviceFsm.AddState("Init").AddTransition(START_SYNC, "Sync");
    _serviceFsm.AddState("Sync")
        .OnEnter([] { PlayFabSyncManager::Instance()->Init(); })
        .AddTransition(SYNC_INITIALIZED, "SyncDone");
    _serviceFsm.AddState("SyncDone")
        .OnEnter([this] {
            // The online pass runs as a routine of its own and is not awaited, so the machine
            // moves on to Idle while it may still be working.
            StartRoutine(InitializeOnlineServices(PlayFabSyncManager::Instance()->IsOnline()));
            _serviceFsm.SendEvent("SyncDoneActionDone");
        })
        .AddTransition("SyncDoneActionDone", "Idle");
    _serviceFsm.AddState("Idle")
        .OnEnter([] { StatsDataController::Get().DailyQuestValidationCheck(); })
        .AddTransition(CONNECTING_TO_FB, "Connecting")
        .AddTransition(DISCONNECTING_FROM_FB, "Disconnecting")
        .AddTransition(SYNC_CONFLICT, "Conflict");
    // Idle is the one state with a transition to here. Both ways out run the restart, unlike the
    // account changes below, which skip it when abandoned.
    _serviceFsm.AddState("Conflict")
        .OnExit([] { RestartOnSyncedData("Sync Done (after random conflict). Restarting"); })
        .AddTransition(SYNC_MANAGER_SYNCED, "Idle")
        .AddTransition(SYNC_ABANDONED, "Idle");
    _serviceFsm.AddState("Connecting")
        .OnEnter([] { Publish(ShowAdSpinner{}); })
        .AddTransition(FB_CONNECT_SUCCESS, "WaitingForSync")
        .AddTransition(FB_CONNECT_FAILED, "ConnectioNFailed");
    // The exit action is not told which event caused it, so LeaveAccountChange reads _isAbandoning
    // to tell a finished sync from an abandoned one.
    _serviceFsm.AddState("WaitingForSync")
        .OnExit([this] { LeaveAccountChange("Sync Done (after FB login). Restarting"); })
        .AddTransition(SYNC_MANAGER_SYNCED, "Idle")
        .AddTransition(SYNC_ABANDONED, "Idle");
    // A state to pass through: its enter action hides the spinner and sends the event that leads
    // back to Idle.
    _serviceFsm.AddState("ConnectioNFailed")
        .OnEnter([this] {
            Publish(HideAdSpinner{});
            _serviceFsm.SendEvent("ConnectionFailedActionDone");
        })
        .AddTransition("ConnectionFailedActionDone", "Idle");
    _serviceFsm.AddState("Disconnecting")
        .OnEnter([] { Publish(ShowAdSpinner{}); })
        .OnExit([this] { LeaveAccountChange("Log out done. Restarting"); })
        .AddTransition(SYNC_MANAGER_SYNCED, "Idle")
        .AddTransition(SYNC_ABANDONED, "Idle");
    _serviceFsm.Start("Init");
}

void FW2DataServicesRoot::ListenToManagers() {
    // The listener keeps only a view of the id, so the id's text must outlive the subscription, as
    // the constants above do.
    const auto forward = [this](auto& event, std::string_view eventId) {
        event.Add(this, [this, eventId] { _serviceFsm.SendEvent(eventId); });
    };

    PlayFabSyncManager& sync = *PlayFabSyncManager::Instance();
    // The Sync state calls Init itself, once SystemLoadOnlineData has arrived.
    sync.initOnStart = false;
    sync.SetDelegate(this);
    // After start-up, Initialized means that a login failed.
    sync.Initialized.Add(this, &FW2DataServicesRoot::OnSyncAbandoned);
    sync.SyncAbandoned.Add(this, &FW2DataServicesRoot::OnSyncAbandoned);
    // A second listener on Initialized. In Sync only this event has a transition; in
    // WaitingForSync and Disconnecting only SYNC_ABANDONED from the listener above has one.
    forward(sync.Initialized, SYNC_INITIALIZED);
    forward(sync.Synced, SYNC_MANAGER_SYNCED);

    FacebookManager& social = *FacebookManager::Instance();
    forward(social.LoggingIn, CONNECTING_TO_FB);
    forward(social.LoggingOut, DISCONNECTING_FROM_FB);
    forward(social.LoggedInWithReadPermissions, FB_CONNECT_SUCCESS);
    forward(social.LoggedInWithPublishPermissions, FB_CONNECT_SUCCESS);
    forward(social.FailedToLogInWithReadPermissions, FB_CONNECT_FAILED);
    forward(social.FailedToLogInWithPublishPermissions, FB_CONNECT_FAILED);
}

void FW2DataServicesRoot::OnSyncAbandoned() {
    // While the player is choosing, an abandoned sync must not take the machine out of Conflict,
    // as that would restart the game before the choice is made.
    if (_isPlayerDeciding) return;
    // The flag is up just for this one SendEvent, so the exit action has to run inside the call to
    // see it.
    _isAbandoning = true;
    _serviceFsm.SendEvent(SYNC_ABANDONED);
    _isAbandoning = false;
}

void FW2DataServicesRoot::LeaveAccountChange(std::string_view warning) {
    if (!_isAbandoning) RestartOnSyncedData(warning);
    Publish(HideAdSpinner{});
}

void FW2DataServicesRoot::RestartOnSyncedData(std::string_view warning) {
    Log::Warning(warning);
    NotifyDataSynced();
    // FW2SystemRoot answers this by going to its Restart state, or keeps the request until a
    // running load has ended.
    Publish(SystemReloadData{});
}

void FW2DataServicesRoot::ResolveConflict(std::shared_ptr<PlayFabData> localData,
                                          std::shared_ptr<PlayFabData> cloudData,
                                          std::function<void(PlayFabSyncResolution)> resolution) {
    _isPlayerDeciding = true;
    _serviceFsm.SendEvent(SYNC_CONFLICT);
    Publish(HideAdSpinner{});  // It would cover the choice.

    SyncConflictSceneData conflict;
    // The casts give null for data that is not PlayerData.
    conflict.localData = std::dynamic_pointer_cast<PlayerData>(localData);
    conflict.cloudData = std::dynamic_pointer_cast<PlayerData>(cloudData);
    conflict.conflictResolutionAction = Bind(this, [this, resolution](PlayFabSyncResolution choice) {
        // Cleared before the choice is passed on, so that a sync abandoned as a result of it can
        // leave Conflict.
        _isPlayerDeciding = false;
        resolution(choice);
    });
    LoadScenePromise(SceneType::SyncConflictUI, std::move(conflict));
}

void FW2DataServicesRoot::ResolveTransfer(std::shared_ptr<PlayFabData> localData,
                                          std::function<void(bool)> resolution) {
    Log::Info("ResolveTransfer. Passed ID: {} | current : {}", localData->PlayFabId(),
              PlayerDataController::Get().SaveData().PlayFabId());
    resolution(true);
}

}  // namespace Fizzwick2
