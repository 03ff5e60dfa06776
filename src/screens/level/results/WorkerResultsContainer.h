#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "framework/motion/Curve.h"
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

    /// Slides whoever stands where the panel comes out of the screen, or back.
    Routine MakingWay(Vec2 from, Vec2 to, Curve curve);

    Asset<Prefab> _workerResultPanelPrefab;
    Ref<WorkerUnlockFrame> _workerFrame;
    float _hiddenX = 250;
    float _shownX = 32;
    /// Whoever stands where the panel comes in, on a narrow screen. They step out of it while the panel is in.
    Ref<GameObject> _makeWay;
    float _makeWayDistance = 480;

    std::vector<Ref<WorkerButton>> _workerButtons;

    REFLECT(WorkerResultsContainer, Component, _workerResultPanelPrefab, _workerFrame, _hiddenX, _shownX, _makeWay,
            _makeWayDistance);
};

}  // namespace Fizzwick2
