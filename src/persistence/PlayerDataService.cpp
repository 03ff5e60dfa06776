/*
 * Collects requests to save into writes of one slot and syncs with the backend. Save does the
 * immediate part of a request and sends an event to a state machine, where entering a queued state
 * spends one from a counter and Update spends time; whichever runs out first triggers the write or
 * the sync. Beside the machine, _isWritePending is set with a request and cleared only when
 * OnDataSaved reports success, so that a retry, the background and a quit know whether something
 * is left to write. Until Initialize has set _dataManager, Save drops every request.
 */
#include "persistence/PlayerDataService.h"

#include "engine/core/Format.h"
#include "framework/SystemSignals.h"
#include "online/PlayFabSyncManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PlayerDataService);

namespace {

constexpr int PlayerSlot = 0;

constexpr int QUEUE_COUNT = 10;
constexpr int BATTERY_SAVE_QUEUE_COUNT = 20;
constexpr float QUEUE_AUTO_TIME = 30;
constexpr float BATTERY_SAVE_QUEUE_AUTO_TIME = 60;
constexpr float BATTERY_SAVE_ONLINE_QUEUE_AUTO_TIME = 120;

/// A disk that was full, or a folder that could not be written, may well be put right in that time.
constexpr float RETRY_FAILED_SAVE_TIME = 5;

constexpr std::string_view EVT_QUEUE_LOCAL = "EventQueueLocal";
constexpr std::string_view EVT_QUEUE_ONLINE = "EventQueueOnline";
constexpr std::string_view EVT_LOCAL_QUEUE_DONE = "EventLocalQueueDone";
constexpr std::string_view EVT_ONLINE_QUEUE_DONE = "EventOnlineQueueDone";
constexpr std::string_view EVT_FORCED_SAVE = "EventForcedSave";

}  // namespace

PlayerData* PlayerDataService::SaveData() const {
    return _dataManager ? dynamic_cast<PlayerData*>(_dataManager->GetSaveData(PlayerSlot).get()) : nullptr;
}

void PlayerDataService::Initialize() {
    _dataManager = DataManager::Instance();
    _dataManager->DataSaved.Add(this, &PlayerDataService::OnDataSaved);
    Receive<SystemLocalSaveLoaded>([] { Log::Info("LOCAL SAVE LOADED"); });
    Receive<PlayerEarnedLevel>([this] { _manaTimer->Recalculate(); });
    Receive<OnManaUse>([this] { _manaTimer->DidSpendManaCheck(); });
    Receive<ApplicationWentToBackground>(&PlayerDataService::WritePendingRequest);
    Receive<ToggleDataSavingSignal>([this](const ToggleDataSavingSignal& signal) {
        Log::Info(Format("Saving Toggled {0}", signal.Enabled));
        _savingEnabled = signal.Enabled;
    });
}

void PlayerDataService::InitializeWithOnlineDependencies(bool /*isOnline*/) {
    // The refill on exit has to come before the queued state's entry takes its one. Without the
    // battery saver, the first soft request thus leaves 9 of 10, and the tenth writes the file.
    _saveFsm.AddState("Idle")
        .OnExit(this, &PlayerDataService::RefillBudgets)
        .AddTransition(EVT_QUEUE_LOCAL, "QueuedLocal")
        .AddTransition(EVT_QUEUE_ONLINE, "QueuedOnline");
    _saveFsm.AddState("QueuedLocal")
        .OnEnter([this] {
            if (--_localSaveQueueCounter <= 0) FinishLocalQueue();
        })
        .OnUpdate(this, &PlayerDataService::StepQueuedLocal)
        .AddTransition(EVT_QUEUE_LOCAL, "QueuedLocal")
        .AddTransition(EVT_QUEUE_ONLINE, "QueuedOnline")
        .AddTransition(EVT_LOCAL_QUEUE_DONE, "QueuedOnline")
        .AddTransition(EVT_ONLINE_QUEUE_DONE, "Idle")
        .AddTransition(EVT_FORCED_SAVE, "Idle");
    // Soft requests lead nowhere from here: the sync writes the file before it uploads.
    _saveFsm.AddState("QueuedOnline")
        .OnEnter([this] {
            if (--_onlineSaveQueueCounter <= 0) FinishOnlineQueue();
        })
        .OnUpdate(this, &PlayerDataService::StepQueuedOnline)
        .AddTransition(EVT_QUEUE_ONLINE, "QueuedOnline")
        .AddTransition(EVT_ONLINE_QUEUE_DONE, "Idle")
        .AddTransition(EVT_FORCED_SAVE, "Idle");
    _saveFsm.Start("Idle");
}

void PlayerDataService::Update() {
    _saveFsm.Update();
    if (!_retryTimeout || (*_retryTimeout -= Time::UnscaledDelta()) > 0) return;
    // Cleared before the write, because OnDataSaved starts a countdown only when it finds none;
    // another failure can then be retried too.
    _retryTimeout.reset();
    WritePendingRequest();
}

void PlayerDataService::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && IsInitialized()) _manaTimer->CheckDurationClaim();
}

void PlayerDataService::Save(SaveDataType saveType) {
    if (!_savingEnabled || !SaveData()) return;
    switch (saveType) {
        case SaveDataType::SoftData: _isWritePending = true; return SendToQueue(EVT_QUEUE_LOCAL);
        case SaveDataType::AlwaysLocal: WriteUnsynced(); return SendToQueue(EVT_QUEUE_ONLINE);
        // The immediate save covers whatever was queued, so the event ends the round and the
        // machine goes back to Idle.
        case SaveDataType::AlwaysOnline: SaveOnline(); return SendToQueue(EVT_FORCED_SAVE);
    }
}

void PlayerDataService::ResetData() {
    PlayerDataController::Get().SaveData().ResetData();
    Save(SaveDataType::AlwaysLocal);
}

void PlayerDataService::SaveLocal() {
    // Set before the save, since OnDataSaved clears it: set afterwards, it could outlive a save
    // that reports at once.
    _isWritePending = true;
    _dataManager->SaveData(PlayerSlot);
}

void PlayerDataService::WriteUnsynced() {
    // Should the game end before the sync, the next one must know that this copy has something to lose.
    SaveData()->SetIsSynced(false);
    SaveLocal();
}

void PlayerDataService::SaveOnline() {
    _isWritePending = true;
    // A sync begins by writing the file. Once the game is quitting, that is all there is time for.
    const auto sync = PlayFabSyncManager::Instance();
    sync ? sync->SaveAndSync() : WriteUnsynced();
}

void PlayerDataService::WritePendingRequest() {
    if (_isWritePending && _savingEnabled && _dataManager) SaveLocal();
}

void PlayerDataService::OnDataSaved(DataManager::Record& record, const DataFile& /*file*/, const FileResult& result) {
    if (&record != SaveData()) return;
    if (result) {
        _isWritePending = false;
        _retryTimeout.reset();
    } else if (!_retryTimeout) {
        // Failures during a countdown do not restart it, so a run of failing saves cannot keep
        // pushing the retry away.
        _retryTimeout = RETRY_FAILED_SAVE_TIME;
    }
}

void PlayerDataService::SendToQueue(std::string_view eventId) {
    if (IsInitialized()) _saveFsm.SendEvent(eventId);
}

void PlayerDataService::RefillBudgets() {
    // The record exists here: the events that leave Idle come only from Save, which returns early
    // without one.
    const bool savesBattery = SaveData()->LocalSettings().BatterySaver();
    _localSaveQueueCounter = _onlineSaveQueueCounter = savesBattery ? BATTERY_SAVE_QUEUE_COUNT : QUEUE_COUNT;
    _localSaveTimeout = savesBattery ? BATTERY_SAVE_QUEUE_AUTO_TIME : QUEUE_AUTO_TIME;
    _onlineSaveTimeout = savesBattery ? BATTERY_SAVE_ONLINE_QUEUE_AUTO_TIME : QUEUE_AUTO_TIME;
}

void PlayerDataService::StepQueuedLocal() {
    _localSaveTimeout -= Time::UnscaledDelta();
    _onlineSaveTimeout -= Time::UnscaledDelta();
    if (_localSaveTimeout > 0) return;
    // Without the battery saver both times are 30 seconds and end together, so one sync serves for
    // both. With it, the file is written at 60 seconds and the sync follows at 120, unless a
    // counter runs out sooner.
    if (_onlineSaveTimeout > 0) {
        FinishLocalQueue();
    } else {
        FinishOnlineQueue();
    }
}

void PlayerDataService::StepQueuedOnline() {
    // Carries on from what QueuedLocal left of the time; nothing refills it on entry, so new
    // requests cannot put the sync off.
    _onlineSaveTimeout -= Time::UnscaledDelta();
    if (_onlineSaveTimeout <= 0) FinishOnlineQueue();
}

void PlayerDataService::FinishLocalQueue() {
    SaveLocal();
    _saveFsm.SendEvent(EVT_LOCAL_QUEUE_DONE);
}

void PlayerDataService::FinishOnlineQueue() {
    SaveOnline();
    _saveFsm.SendEvent(EVT_ONLINE_QUEUE_DONE);
}

}  // namespace Fizzwick2
