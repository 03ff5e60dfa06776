/*
 * Fills the details frame for one worker and takes over the back key while it is open. Show
 * remembers the worker, and DidPressBack uses it to announce which one to refresh before hiding
 * the frame and giving the key back.
 */
#include "screens/collection/workers/WorkerDetailsFrame.h"

#include "engine/core/Format.h"
#include "gamedata/Constants.h"
#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerDetailsFrame);

void WorkerDetailsFrame::Show(const WorkerData& worker) {
    _workerData = &worker;
    // This is the overload without arguments, brought in from BaseFrame.
    Show();
    TakeBackKey();
    AudioManager::Get().PlayWorkerVoice(worker.WorkerID(), WorkerEmotion::Appear);

    _workerName->SetTerm(worker.WorkerFullName());
    _workerTags->SetText(TagsOf(worker));
    _workerDescription->SetTerm(worker.WorkerDescription());
    _venueText->SetText(Translate(worker.appearance));
    _manaCostText->SetText(std::to_string(worker.manaCost));
    constexpr float Width = Constants::DEFAULT_TOOLTIP_WIDTH;
    SetOnlyRow(*_venueBubble, TranslateTooltip(worker.appearance), Width);
    SetOnlyRow(*_manaBubble, Format(Translate("tooltip.worker.mana"), worker.manaCost), Width);
    SetOnlyRow(*_levelBubble, Translate("tooltip.worker.level"), Width);

    ShowWorkerLevel(*_levelProgressGroup, worker);
    ShowWorkerAbilities(_skillItem, worker, NextLevelLine::Show);
    // Fillers complement the ability rows: with 2 abilities and 4 fillers, the first two are
    // hidden and the last two shown.
    for (std::size_t i = 0; i < _fillerItem.size(); ++i) _fillerItem[i]->SetActive(i >= worker.abilities.size());
    _backdrop->SetColor(worker.mainColor);
    ShowFigure(*_spineGraphic, worker.figureSkeleton, "start_idle");
}

void WorkerDetailsFrame::DidPressBack() {
    // Needs a worker from an earlier Show, since the pointer is dereferenced.
    Publish(UpdateWorkerInfo{_workerData->workerSaveKey});
    AnimatedHide();
    ReleaseBackKey();
}

}  // namespace Fizzwick2
