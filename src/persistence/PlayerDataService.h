#pragma once

#include "framework/fsm/Fsm.h"
#include "framework/services/DataService.h"
#include "gamedata/player/PlayerLevelReference.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerManaTimer.h"

namespace Fizzwick2 {

/// The service behind PlayerDataController. Its save queue turns the game's many requests into few writes of the save
/// file and few syncs with the backend: one after so many requests or so many seconds, whichever comes first.
class PlayerDataService : public DataService {
public:
    /// Null before the first load.
    PlayerData* SaveData() const;
    const PlayerLevelReference& Levels() const { return *_playerLevelReference; }
    PlayerManaTimer& ManaTimer() const { return *_manaTimer; }
    /// Whether the save queue runs. Until it does, only the immediate half of a request is carried out.
    bool IsInitialized() const { return _saveFsm.GetCurrentState() != nullptr; }

    void Save(SaveDataType saveType);
    void ResetData();

    void Initialize() override;
    void InitializeWithOnlineDependencies(bool isOnline) override;
    void OnDataSynced() override { _manaTimer->Recalculate(); }
    void OnServiceReset() override { _manaTimer->Recalculate(); }

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { WritePendingRequest(); }

private:
    void SaveLocal();
    void WriteUnsynced();
    void SaveOnline();
    /// Called when the game may never run again.
    void WritePendingRequest();
    void OnDataSaved(DataManager::Record& record, const DataFile& file, const FileResult& result);

    void SendToQueue(std::string_view eventId);
    void RefillBudgets();
    void StepQueuedLocal();
    void StepQueuedOnline();
    void FinishLocalQueue();
    void FinishOnlineQueue();

    Asset<PlayerLevelReference> _playerLevelReference;
    Ref<PlayerManaTimer> _manaTimer;
    Ref<DataManager> _dataManager;

    Fsm _saveFsm{"SavingFSM"};
    bool _savingEnabled = true;
    /// A request has not reached the file yet.
    bool _isWritePending = false;
    /// Counts down to trying a failed save again, until one succeeds.
    std::optional<float> _retryTimeout;
    int _localSaveQueueCounter = 0;
    int _onlineSaveQueueCounter = 0;
    float _localSaveTimeout = 0;
    float _onlineSaveTimeout = 0;

    REFLECT(PlayerDataService, DataService, _playerLevelReference, _manaTimer)
};

}  // namespace Fizzwick2
