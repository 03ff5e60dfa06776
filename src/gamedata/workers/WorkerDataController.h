#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/services/DataController.h"
#include "gamedata/common/LevelExpInfo.h"
#include "gamedata/workers/WorkerList.h"

namespace Fizzwick2 {

class WorkerDataService;

/// Who the workers are, how far each has come, and what those in the current level can do. Nothing here saves.
class WorkerDataController : public ControllerOf<WorkerDataController, WorkerDataService> {
public:
    using Workers = std::vector<const WorkerData*>;
    struct LockStatus {
        Workers unlocked;
        Workers locked;
    };

    int GetTotalWorkersCount() const { return Catalogue().TotalWorkerCount(); }
    /// Null for a worker who is not in play.
    const WorkerData* WorkerDataForSaveKey(std::string_view saveKey) const {
        return Catalogue().DataForSaveKey(saveKey);
    }
    const WorkerData* WorkerDataForWorkerId(WorkerId id) const { return Catalogue().DataForWorkerId(id); }
    Workers AvailableWorkersForVenue(int venueID) const { return Catalogue().WorkersForVenue(venueID); }
    /// The same by save key.
    OrderedMap<std::string, const WorkerData*> AvailableWorkerDictForVenue(int venueID) const;
    const IconSprite& IconSpriteForWorkerAbility(WorkerAbility ability) const;

    // Progress.
    LevelExpInfo WorkerLevelInfo(WorkerId id) const;
    /// Experience beyond the top level is dropped.
    void EarnWorkerExp(WorkerId id, std::uint64_t experience);
    LockStatus GetWorkerLockStatus() const;
    int GetUnlockedWorkersCount() const { return static_cast<int>(GetWorkerLockStatus().unlocked.size()); }
    /// Unlocked, and not looked at yet.
    int GetNewWorkersCount() const;
    bool GetWorkerIsNew(std::string_view saveKey) const;
    void SetWorkerSeen(std::string_view saveKey);
    /// For the map to announce after the level.
    void QueueWorkerWithWorkerId(WorkerId id);
    /// How many levels of the worker's own venue they were taken into.
    int GetWorkerUseCount(std::string_view saveKey) const;
    std::set<AvatarIndex> GetUnlockedWorkerAvatar() const;

    // The level being played.
    void AddWorker(std::string saveKey);
    /// Adds a worker with all their abilities, at their current level.
    void EquipWorker(const WorkerData& worker);
    /// The first value given for an ability stays.
    void AddWorkerAbility(WorkerAbility ability, int value);
    void ClearActiveWorkerAbilities();
    const std::vector<std::string>& GetActiveWorkers() const;
    bool IsWorkerActive(std::string_view saveKey) const;
    bool AbilityIsActive(WorkerAbility ability) const;
    /// 0 for an ability that is not active.
    int GetAbilityValue(WorkerAbility ability) const;
    int GetManaCostForActiveWorkers() const;

private:
    const WorkerList& Catalogue() const;
    const WorkerData& WorkerCalled(std::string_view saveKey) const {
        return Expect(WorkerDataForSaveKey(saveKey), "worker", saveKey);
    }
};

}  // namespace Fizzwick2
