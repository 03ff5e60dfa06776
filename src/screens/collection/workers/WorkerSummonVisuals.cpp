/*
 * Shows who fills a summoning slot, on its plaque and as a large figure. WorkerSummonVisuals keeps
 * the two in step: Select and Deselect pass the same worker, or null, to both. They hold pointers
 * to the worker data, not copies, so that data must outlive the selection.
 */
#include "screens/collection/workers/WorkerSummonVisuals.h"

#include "screens/collection/CollectionSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

// Turns the graphic on, as emptying a slot may have turned it off, and sets the rig before the
// animations that are named on it. The idle is queued behind the entrance and loops.
void Enter(SkeletonGraphic& graphic, const SpineAssetKey& figure, std::string_view entrance, std::string_view idle) {
    graphic.Owner()->SetActive(true);
    graphic.SetRig(figure.Get<Rig>());
    graphic.SetAnimation(entrance);
    graphic.AddAnimation(idle, true);
}

}  // namespace

REGISTER_COMPONENT(WorkerSlotVisual);
REGISTER_COMPONENT(WorkerSummonPreview);

void WorkerSlotVisual::SetSelected(const WorkerData* worker) {
    _infoButtonObj->SetActive(worker != nullptr);
    _vacancy->SetActive(worker == nullptr);
    if (!worker) {
        _nameLabel->SetText("");
        _graphic->Owner()->SetActive(false);
        return _placeParticles->Clear();
    }
    _nameLabel->SetTerm(worker->WorkerShortName());
    Enter(*_graphic, worker->spiritSkeleton, "fly_to_idle", "idle");
    // The first worker shown gets no particles. For A, then null, then B, A only sets the flag and
    // B plays the burst.
    if (!std::exchange(_hasBeenSelected, true)) return;
    _placeParticles->SetStartColor(worker->mainColor);
    _placeParticles->Play();
}

// Sets the vacancy from the lock alone, so for a filled slot SetSelected has to come afterwards to
// hide it again.
void WorkerSlotVisual::SetUnlocked(bool unlocked) {
    _padlock->SetActive(!unlocked);
    _vacancy->SetActive(unlocked);
    if (!unlocked) _nameLabel->SetTerm("worker.slot.locked");
}

void WorkerSummonPreview::SetSelected(const WorkerData* worker, bool instant) {
    // Swaps in the new worker while noting whether there was an old one, so emptying an already
    // empty slot plays no exit.
    const bool wasFilled = std::exchange(_workerData, worker) != nullptr;
    if (worker) {
        Enter(*_graphic, worker->figureSkeleton, "end_entrance_ok", "end_idle_ok");
    } else if (wasFilled && !instant) {
        _graphic->SetAnimation("start_exit");
    } else {
        _graphic->Owner()->SetActive(false);
    }
}

void WorkerSummonPreview::DidPressItem() {
    // The pointer is cleared as soon as the exit starts, so pressing a departing figure publishes
    // nothing.
    if (_workerData) Publish(DidPressWorkerItem{_workerData->workerSaveKey});
}

void WorkerSummonVisuals::Select(const WorkerData& worker, bool playSFX) {
    workerData = &worker;
    slotVisual->SetSelected(workerData);
    summonPreview->SetSelected(workerData, false);
    if (playSFX) AudioManager::Get().PlayWorkerVoice(worker.WorkerID(), WorkerEmotion::Appear);
}

void WorkerSummonVisuals::Deselect(bool instant, bool playSFX) {
    // Must come before workerData is cleared, since the voice is chosen from it. An instant
    // removal is silent even with playSFX set.
    if (playSFX && !instant) AudioManager::Get().PlayWorkerVoice(workerData->WorkerID(), WorkerEmotion::Hide);
    workerData = nullptr;
    slotVisual->SetSelected(nullptr);
    summonPreview->SetSelected(nullptr, instant);
}

}  // namespace Fizzwick2
