#pragma once

#include "gamedata/Constants.h"
#include "persistence/records/BaseSaveable.h"
#include "persistence/records/SavedLists.h"

namespace Fizzwick2 {

/// The progress of one worker.
class FW2WorkerData final : public BaseSaveable {
public:
    uint64_t Experience() const { return _exp; }
    void SetExperience(uint64_t experience) { _exp = std::min(experience, Constants::MAX_WORKER_EXPERIENCE); }

    void OnPostDeserialize() override { SetExperience(_exp); }

private:
    uint64_t _exp = 0;

    REFLECT_RECORD(FW2WorkerData, _exp)
};

/// The progress of all workers by their save index, and those whose unlock is still to be announced.
class FW2WorkersInfo final : public BaseSaveable {
public:
    uint64_t GetWorkerExp(int index) { return GrowingAt(_wd, index).Experience(); }
    void EarnWorkerExp(int index, uint64_t experience) {
        GrowingAt(_wd, index).SetExperience(GetWorkerExp(index) + experience);
    }

    bool WorkerIsSeen(int index) { return GrowingAt(_wis, index) == 1; }
    void SetWorkerSeen(int index) { GrowingAt(_wis, index) = 1; }

    const std::vector<uint16_t>& WorkerUnlockQueue() const { return _wuq; }
    void QueueWorkerUnlock(int index) { AppendOnce(_wuq, static_cast<uint16_t>(index)); }
    bool HasWorkerQueued() const { return !_wuq.empty(); }
    void ClearWorkerQueue() { _wuq.clear(); }
    /// Whether a worker has earned experience or waits to be announced.
    bool HoldsProgress() const {
        return !_wuq.empty() ||
               std::ranges::any_of(_wd, [](const FW2WorkerData& worker) { return worker.Experience() != 0; });
    }

    void OnPostDeserialize() override {
        for (FW2WorkerData& worker : _wd) worker.OnPostDeserialize();
    }

private:
    std::vector<uint8_t> _wis;
    std::vector<uint16_t> _wuq;
    std::vector<FW2WorkerData> _wd;

    REFLECT_RECORD(FW2WorkersInfo, _wis, _wuq, _wd)
};

}  // namespace Fizzwick2
