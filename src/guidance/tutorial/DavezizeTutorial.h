#pragma once

#include <deque>

#include "engine/scene/SceneEvent.h"
#include "guidance/tutorial/TutorialOverlay.h"

namespace Fizzwick2 {

/// The tutorials of a level, in either venue.
class DavezizeTutorial : public TutorialOverlay {
public:
    /// A place on the single flasks' table, and the touch category of a flask that stands there.
    struct FlaskSlot {
        Ref<GameObject> place;
        std::string category;

        REFLECT_RECORD(FlaskSlot, place, category);
    };

    bool TryTriggerIntroTutorial() override;
    void TryTriggerPregameActions() override;

private:
    void InitializeTutorialListeners() override;
    void ActivateTutorialStep(const TutorialData& step) override;
    void PerformSequenceCleanup(const TutorialSequence& sequence) override;

    void BindTrigger(const Asset<TutorialSequence>& sequence);
    void DetectActions();
    void ParseRefill(SequenceAction action, int fillValue);
    void ActivateInGameActions(const std::vector<InGameSpecialAction>& actions);
    void ActivateInGameAction(InGameSpecialAction action);
    void EnableCachedSinglePotion();
    void ShowCoinTap();
    void QueuePatronSpawnCommand(int positionIndex);
    Routine SpawnQueuedPatrons();

    // The first venue wires these to its stations.
    SceneEvent<int> _addSinglePotion;  ///< Takes the order value.
    SceneEvent<> _addEmptySinglePotion;
    SceneEvent<> _addEmptyDoublePotion;
    SceneEvent<> _addCookedFish;
    std::vector<FlaskSlot> _singleFlaskSlots;
    std::vector<Ref<GameObject>> _patronPositions;
    Ref<GameObject> _coinHandsParent;

    Asset<TutorialSequence> _activeIntroTutorial;
    std::vector<InGameSpecialAction> _pregameSpecialActions;
    std::deque<int> _spawnQueue;
    RoutineHandle _spawnRoutine;
    int _singleBottlePositionCache = -1;
    int _dynamicPatronIndex = -1;

    REFLECT(DavezizeTutorial, TutorialOverlay, _addSinglePotion, _addEmptySinglePotion, _addEmptyDoublePotion,
            _addCookedFish, _singleFlaskSlots, _patronPositions, _coinHandsParent);
};

}  // namespace Fizzwick2
