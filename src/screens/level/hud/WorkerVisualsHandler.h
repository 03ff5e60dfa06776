#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/scene/Prefab.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

class Worker;
class WorkerSpirit;
struct WorkerData;

/// The workers of a level: they pop up before it, spend it as spirits in the HUD, and come back to react to its end.
class WorkerVisualsHandler : public Component {
public:
    void InitializeWorkers(const std::vector<std::string>& saveKeys);
    /// Ends when the last has begun to turn into a spirit.
    Routine HidingWorkers();
    Routine HidingSpirits(int starCount);

private:
    struct Helper {
        const WorkerData* data;
        Vec2 home;
        Ref<Worker> figure;
        Ref<GameObject> slot;
        bool speaks;
        Ref<WorkerSpirit> spirit;
        RoutineHandle transformation;
    };

    void Awake() override;
    Routine PoppingIn(Ref<GameObject> figure, float delay);
    Routine Transforming(Helper& helper);
    Routine FlyingToSlot(Ref<WorkerSpirit> spirit, Ref<GameObject> slot);
    Routine Returning(Helper& helper, int starCount);
    void Puff(Vec2 position);

    Ref<GameObject> _bottomLeftPoint;
    Ref<GameObject> _bottomRightPoint;
    AnimationCurve _animationCurve;  ///< A flying spirit's swing to the side.
    Asset<Prefab> _transformationVFX;
    Asset<Prefab> _figurePrefab;
    Asset<Prefab> _spiritPrefab;
    std::vector<Ref<GameObject>> _spiritPositions;

    std::vector<Helper> _helpers;  ///< Filled once, so routines may refer to its entries.

    REFLECT(WorkerVisualsHandler, Component, _bottomLeftPoint, _bottomRightPoint, _animationCurve, _transformationVFX,
            _figurePrefab, _spiritPrefab, _spiritPositions);
};

}  // namespace Fizzwick2
