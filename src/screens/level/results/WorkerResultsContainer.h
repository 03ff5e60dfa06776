#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

class WorkerButton;
class WorkerUnlockFrame;

/// Slides in at the side of the results to show the experience that each worker gained.
class WorkerResultsContainer : public Component {
public:
    void AddWorker(const WorkerData& worker, const WorkerProgressSnapshotSequence& sequence);

    /// Stops for the celebration of each worker who gained a level. Without workers it does nothing.
    Routine ShowingProgress();

private:
    void Awake() override { Owner()->SetAnchoredPosition({_hiddenX, 0}); }
    Routine Celebrating(const WorkerData& worker);

    Asset<Prefab> _workerResultPanelPrefab;
    Ref<WorkerUnlockFrame> _workerFrame;
    float _hiddenX = 250;
    float _shownX = 32;

    std::vector<Ref<WorkerButton>> _workerButtons;

    REFLECT(WorkerResultsContainer, Component, _workerResultPanelPrefab, _workerFrame, _hiddenX, _shownX);
};

}  // namespace Fizzwick2
