/*
 * Lists the player's workers in a grid, unlocked ones first and locked ones after. ReloadScroller
 * fetches both lists into _workers, FillCell maps a grid entry to one of them, and the sort button
 * reorders the unlocked list. Cells talk to the screen through signals: a press may publish
 * ShowWorkerInfo, which opens the detail frame.
 */
#include "screens/collection/workers/WorkerUIRoot.h"

#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/map/MapSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerInfoItem);
REGISTER_COMPONENT(WorkerUIRoot);

void WorkerInfoItem::SetWorkerData(const WorkerData& worker, bool unlocked) {
    _saveKey = worker.workerSaveKey;
    _isEarned = unlocked;
    Owner()->SetName(_saveKey);
    _card->SetWorkerData(worker, unlocked);
    _newRoot->SetActive(unlocked && WorkerDataController::Get().GetWorkerIsNew(_saveKey));
    // Filled in for unlocked workers too, though a press shows the bubble only for those not yet
    // earned.
    SetOnlyRow(*_bubble, UnlockHint(worker.unlock.venueRequirement, worker.unlock.levelRequirement));
}

void WorkerInfoItem::DidPressButton() {
    if (!_isEarned) return _bubble->OnShowTooltip();
    // The visible mark doubles as the state, so only the first press on a new worker records it as
    // seen. That is done before the signal, whose handler here calls SaveOnExit.
    if (_newRoot->IsActiveSelf()) {
        WorkerDataController::Get().SetWorkerSeen(_saveKey);
        _newRoot->SetActive(false);
        Publish<WorkerUIDidChangeSignal>();
    }
    Publish(ShowWorkerInfo{_saveKey});
}

void WorkerUIRoot::OnEnable() {
    CollectionUIRoot::OnEnable();
    ReceiveWhileEnabled<WorkerUIDidChangeSignal>([this] { SaveOnExit(); });
    ReceiveWhileEnabled<UpdateWorkerInfo>([this] { RefreshVisibleCells(); });
    ReceiveWhileEnabled<ShowWorkerInfo>([this](const ShowWorkerInfo& signal) {
        _detailFrame->Show(Expect(WorkerDataController::Get().WorkerDataForSaveKey(signal.workerSaveKey), "worker"));
    });
}

Routine WorkerUIRoot::InitializeRoutine() {
    Open();
    _manaBar->InitializeRoutine();
    co_await NextFrame();
}

void WorkerUIRoot::ReloadScroller() {
    _workers = WorkerDataController::Get().GetWorkerLockStatus();
    SetCounts("term.worker.plural", _workers.unlocked.size(), _workers.locked.size());
}

void WorkerUIRoot::FillCell(QuillScrollerItem& cell, int entry) {
    const int unlocked = static_cast<int>(_workers.unlocked.size());
    // With 3 unlocked and 2 locked, entry 2 is unlocked[2] and entry 4 is locked[1].
    const WorkerData& worker = *(entry < unlocked ? _workers.unlocked[entry] : _workers.locked[entry - unlocked]);
    dynamic_cast<WorkerInfoItem&>(cell).SetWorkerData(worker, entry < unlocked);
}

void WorkerUIRoot::RefreshBadge() {
    Publish<RefreshWorkerNotif>();
}

void WorkerUIRoot::DidPressSortButton() {
    // The caption names the order that the next press gives.
    if (_sortMode == WorkerSortMode::Alphabetical) {
        _sortMode = WorkerSortMode::Venue;
        _sortButtonText->SetTerm("sort.name");
        // Stable, so workers of equal appearance keep the order they had. The locked list is not
        // sorted in either mode.
        std::ranges::stable_sort(_workers.unlocked, {}, &WorkerData::appearance);
    } else {
        _sortMode = WorkerSortMode::Alphabetical;
        _sortButtonText->SetTerm("sort.venue");
        std::ranges::sort(_workers.unlocked, {}, &WorkerData::workerSaveKey);
    }
    // Cells are looked up in _workers by index, so the grid must reload after either sort.
    _gridScroller->ReloadData();
}

}  // namespace Fizzwick2
