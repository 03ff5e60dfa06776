/*
 * Fills the celebration of a worker from their data, then starts it with their figure. Going back
 * hides the frame and publishes CloseWorkerLevelUp for whoever waits on it.
 */
#include "screens/collection/workers/WorkerUnlockFrame.h"

#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerUnlockFrame);

void WorkerUnlockFrame::Show(const WorkerData& worker) {
    const int level = LevelOf(worker);
    _doneAnimating = false;
    _workerNameText->SetTerm(worker.WorkerFullName());
    _workerTagsText->SetText(TagsOf(worker));
    // Level 1 means the worker has just joined; from level 2 on it is a level gained.
    _workerSubText->SetTerm(level > 1 ? "label.worker.levelup" : "label.newworker");
    _levelIcon->SetIconSprite(std::to_string(level), IconForWorkerLevel(level), IconSpriteSize::XLSprite);
    ShowWorkerAbilities(_skillItems, worker, NextLevelLine::Omit);
    Celebrate(worker.figureSkeleton, "start_idle");
}

void WorkerUnlockFrame::DidPressBack() {
    Hide();  // First, since whoever waits may show the next worker at once.
    Publish<CloseWorkerLevelUp>();
}

}  // namespace Fizzwick2
