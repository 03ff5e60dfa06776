#pragma once

#include "framework/fsm/Fsm.h"
#include "framework/services/DataServicesRoot.h"
#include "online/PlayFabSyncManager.h"

namespace Fizzwick2 {

/// Ties the services to the save and the cloud: loads the save after the local pass, starts the first sync, hands
/// conflicts to the player, and restarts the game when a sync may have replaced the save.
class FW2DataServicesRoot : public DataServicesRoot, public IPlayFabSyncDelegate {
public:
    const Fsm& ServiceFsm() const { return _serviceFsm; }

    void ResolveConflict(std::shared_ptr<PlayFabData> localData, std::shared_ptr<PlayFabData> cloudData,
                         std::function<void(PlayFabSyncResolution)> resolution) override;
    /// The save always moves to the account that is logged in.
    void ResolveTransfer(std::shared_ptr<PlayFabData> localData, std::function<void(bool)> resolution) override;

protected:
    void DidRegisterServices() override;
    Routine InitializeLocalServices() override;

private:
    void PrepareServiceFsm();
    void ListenToManagers();
    void OnSyncAbandoned();
    void LeaveAccountChange(std::string_view warning);
    static void RestartOnSyncedData(std::string_view warning);

    Fsm _serviceFsm{"ServiceFSM"};
    bool _isPlayerDeciding = false;
    bool _isAbandoning = false;

    REFLECT(FW2DataServicesRoot, DataServicesRoot);
};

}  // namespace Fizzwick2
