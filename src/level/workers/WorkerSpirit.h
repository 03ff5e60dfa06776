#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/SignalComponent.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

struct WorkerData;

/// The little spirit that stands for a worker during a level. It sleeps until one of the worker's abilities acts.
class WorkerSpirit : public SignalComponent {
public:
    Ref<Skeleton> SpiritSkeleton() const { return _spiritSkeleton; }

    void Initialize(const WorkerData& workerData);
    void ShowPlaceVFX();
    void SetFlying();
    void SettleAtSlot();
    void ActivateSpirit();
    /// Ends one activation after `timer` seconds. The spirit stays awake until the last of them has ended.
    Routine DeactivateSpirit(float timer);

private:
    void ShowLingerVFX(bool show);

    Ref<Skeleton> _spiritSkeleton;
    Ref<GameObject> _placeVFX;
    Ref<GameObject> _lingerVFX;

    std::optional<WorkerId> _workerID;
    int _activationCalls = 0;

    REFLECT(WorkerSpirit, SignalComponent, _spiritSkeleton, _placeVFX, _lingerVFX);
};

}  // namespace Fizzwick2
