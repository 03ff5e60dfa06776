/*
 * Fills a card from one worker's data, then switches its parts between the locked and the unlocked
 * look.
 */
#include "screens/collection/workers/WorkerCard.h"

#include "screens/collection/CastDisplay.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerCard);

void WorkerCard::SetWorkerData(const WorkerData& worker, bool unlocked) {
    _workerName->SetTerm(worker.WorkerShortName());
    _workerThumbnail->SetSprite(worker.thumbnailSprite);
    _manaText->SetText(std::to_string(worker.manaCost));
    _buttonReference->SetCategory(worker.workerKey);
    ShowWorkerLevel(*_levelGroup, worker, _isSmall ? GaugeSize::Small : GaugeSize::Large);

    ShowLocked(*_workerThumbnail, !unlocked);
    ShowLocked(*_backdrop, !unlocked, worker.mainColor);
    for (const Ref<Image>& image : _tintables) ShowLocked(*image, !unlocked);
    // Both states are set explicitly, here and for the padlock, so a card can be filled again for
    // a worker in the other state.
    for (const Ref<GameObject>& part : _shownUnlocked) part->SetActive(unlocked);
    _lockIcon->SetActive(!unlocked);
}

}  // namespace Fizzwick2
