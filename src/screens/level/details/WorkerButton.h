#pragma once

#include "gamedata/workers/WorkerList.h"
#include "level/WorkerProgressSnapshot.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// A slot for a worker: locked, empty or filled. The results use it to show the worker's experience growing.
class WorkerButton : public Component {
public:
    void UnlockButton(bool isUnlocked);
    /// Says why the slot is locked.
    void SetTooltipText(int slotsUnlocked);
    /// Null empties the slot.
    void SetSelected(const WorkerData* worker);
    void UpdateData() { SetSelected(_worker); }
    void ShowMana(bool isShown) { _manaRoot->SetActive(isShown); }
    void DidPressWorkerButton(int index);

    /// Winds the gauge back to where it stood before the level.
    void SetSequence(const WorkerProgressSnapshotSequence& sequence);
    Routine FillingProgress();

    const WorkerData* Worker() const { return _worker; }
    bool DidLevelUp() const { return _didLevelUp; }

private:
    void ShowFill(float progress);

    Ref<GameObject> _filledRoot;
    Ref<GameObject> _lockedRoot;
    Ref<GameObject> _plusRoot;
    Ref<TooltipBubble> _tooltipBubble;
    Ref<Image> _thumbnail;
    Ref<GameObject> _manaRoot;
    Ref<Label> _manaCost;
    Ref<LevelIconProgressGroup> _workerProgressGroup;

    const WorkerData* _worker = nullptr;
    bool _isUnlocked = true;
    float _startProgress = 0;
    float _endProgress = 0;
    int _levelToShow = 0;
    bool _didLevelUp = false;

    REFLECT(WorkerButton, Component, _filledRoot, _lockedRoot, _plusRoot, _tooltipBubble, _thumbnail, _manaRoot,
            _manaCost, _workerProgressGroup, DidPressWorkerButton);
};

}  // namespace Fizzwick2
