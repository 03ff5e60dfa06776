#pragma once

#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "screens/collection/workers/WorkerCard.h"

namespace Fizzwick2 {

/// A worker's card on the summon screen, which stands raised while they are picked.
class WorkerSummonItem : public Component {
public:
    void SetWorkerData(const WorkerData& worker, bool unlocked);
    void SetSelected(bool selected);
    void DidPressItem();

private:
    Routine MovingCard(Vec2 target);

    Ref<WorkerCard> _card;
    Ref<GameObject> _container;  ///< The part that moves.
    Ref<GameObject> _selectedRoot;
    Ref<TutorialMaterialSwitcher> _materialSwitcher;

    std::string _saveKey;
    bool _isUnlocked = false;
    RoutineHandle _movingRoutine;

    REFLECT(WorkerSummonItem, Component, _card, _container, _selectedRoot, _materialSwitcher, DidPressItem);
};

}  // namespace Fizzwick2
