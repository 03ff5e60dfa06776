#pragma once

#include "gamedata/workers/WorkerDataController.h"
#include "screens/collection/CollectionUIRoot.h"
#include "screens/collection/workers/WorkerCard.h"
#include "screens/collection/workers/WorkerDetailsFrame.h"
#include "ui/bars/ManaBar.h"

namespace Fizzwick2 {

/// A worker's cell in the grid. Pressing it opens their details, or tells when one who is locked will come.
class WorkerInfoItem : public QuillScrollerItem {
public:
    void SetWorkerData(const WorkerData& worker, bool unlocked);
    void DidPressButton();

private:
    Ref<WorkerCard> _card;
    Ref<GameObject> _newRoot;
    Ref<TooltipBubble> _bubble;

    std::string _saveKey;
    bool _isEarned = false;

    REFLECT(WorkerInfoItem, QuillScrollerItem, _card, _newRoot, _bubble, DidPressButton);
};

enum class WorkerSortMode { Alphabetical, Venue };

/// The player's collection of workers.
class WorkerUIRoot : public CollectionUIRoot {
public:
    void DidPressSortButton();

private:
    void OnEnable() override;
    Routine InitializeRoutine() override;
    void ReloadScroller() override;
    void FillCell(QuillScrollerItem& cell, int entry) override;
    void RefreshBadge() override;

    Ref<WorkerDetailsFrame> _detailFrame;
    Ref<ManaBar> _manaBar;

    WorkerDataController::LockStatus _workers;
    WorkerSortMode _sortMode = WorkerSortMode::Alphabetical;

    REFLECT(WorkerUIRoot, CollectionUIRoot, _manaBar, _detailFrame, DidPressSortButton);
};

}  // namespace Fizzwick2
