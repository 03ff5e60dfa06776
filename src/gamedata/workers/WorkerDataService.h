#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/services/DataService.h"
#include "gamedata/player/PlayerLevelReference.h"
#include "gamedata/workers/WorkerList.h"

namespace Fizzwick2 {

/// Holds the tables of the workers, and those of them who were taken into the level being played.
class WorkerDataService : public DataService {
public:
    void OnDataSynced() override { ClearActiveWorkersAndAbilities(); }
    void OnServiceReset() override { ClearActiveWorkersAndAbilities(); }

private:
    friend class WorkerDataController;

    void ClearActiveWorkersAndAbilities() {
        _activeWorkers.clear();
        _activeWorkerAbility.clear();
    }

    Asset<WorkerList> _workers;
    Asset<WorkerAbilitiesReferenceList> _abilitiesList;
    Asset<WorkerLevelReference> _workerLevelReference;

    std::vector<std::string> _activeWorkers;
    std::map<WorkerAbility, int> _activeWorkerAbility;

    REFLECT(WorkerDataService, DataService, _workers, _abilitiesList, _workerLevelReference);
};

}  // namespace Fizzwick2
