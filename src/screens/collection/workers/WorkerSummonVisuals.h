#pragma once

#include "engine/animation/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"
#include "gamedata/workers/WorkerList.h"

namespace Fizzwick2 {

/// The plaque of a summoning slot, with the spirit and the name of whoever is in it.
class WorkerSlotVisual : public Component {
public:
    /// Null empties it.
    void SetSelected(const WorkerData* worker);
    void SetUnlocked(bool unlocked);

private:
    Ref<Label> _nameLabel;
    Ref<GameObject> _infoButtonObj;
    Ref<SkeletonGraphic> _graphic;
    Ref<ParticleSystem> _placeParticles;
    Ref<GameObject> _padlock;
    Ref<GameObject> _vacancy;  ///< Shown while the slot is usable and empty.

    bool _hasBeenSelected = false;

    REFLECT(WorkerSlotVisual, Component, _nameLabel, _infoButtonObj, _graphic, _placeParticles, _padlock, _vacancy);
};

/// The large figure of a picked worker. Pressing it sends them away.
class WorkerSummonPreview : public Component {
public:
    /// Null sends the figure off, with its exit unless `instant`.
    void SetSelected(const WorkerData* worker, bool instant);
    void DidPressItem();

private:
    Ref<SkeletonGraphic> _graphic;

    const WorkerData* _workerData = nullptr;

    REFLECT(WorkerSummonPreview, Component, _graphic, DidPressItem);
};

/// One slot of the summon screen: its plaque and its figure.
struct WorkerSummonVisuals {
    Ref<WorkerSlotVisual> slotVisual;
    Ref<WorkerSummonPreview> summonPreview;
    const WorkerData* workerData = nullptr;  ///< Null while the slot is open.

    void Select(const WorkerData& worker, bool playSFX);
    void Deselect(bool instant, bool playSFX);

    REFLECT_RECORD(WorkerSummonVisuals, slotVisual, summonPreview);
};

}  // namespace Fizzwick2
