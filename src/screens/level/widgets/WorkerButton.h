#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/WorkerProgressSnapshot.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

struct WorkerData;

/// A slot for one worker: locked, empty or filled. On the results it shows the experience that they gained.
class WorkerButton : public Component {
public:
    const WorkerData* Worker() const { return _worker; }

    /// A locked slot says what would open it.
    void UnlockButton(bool isUnlocked, int slotsUnlocked);
    /// Null empties the slot.
    void SetSelected(const WorkerData* worker);
    void UpdateData() { SetSelected(_worker); }
    void DidPressWorkerButton(int index);

    /// Winds the gauge back to where it stood before the level.
    void SetSequence(const WorkerProgressSnapshotSequence& sequence);
    bool DidLevelUp() const { return _didLevelUp; }
    /// Fills it to where it stands now, or to the brim if the worker gained a level.
    Routine FillingProgress();

private:
    void ShowProgress(float progress);

    Ref<GameObject> _filledRoot;
    Ref<GameObject> _lockedRoot;
    Ref<GameObject> _plusRoot;
    Ref<TooltipBubble> _tooltipBubble;
    Ref<Image> _thumbnail;
    Ref<Label> _manaCost;
    Ref<LevelIconProgressGroup> _workerProgressGroup;

    const WorkerData* _worker = nullptr;
    bool _isUnlocked = true;
    float _startProgress = 0;
    float _endProgress = 0;
    int _levelToShow = 0;
    bool _didLevelUp = false;

    REFLECT(WorkerButton, Component, _filledRoot, _lockedRoot, _plusRoot, _tooltipBubble, _thumbnail, _manaCost,
            _workerProgressGroup, DidPressWorkerButton);
};

}  // namespace Fizzwick2
