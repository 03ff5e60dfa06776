/*
 * Fills a worker's card on the summon screen, raises it while the worker is picked and reports
 * presses. SetWorkerData stores the key and lock state that DidPressItem reads later. A press only
 * publishes DidPressWorkerItem; the card itself moves when SetSelected is called.
 */
#include "screens/collection/workers/WorkerSummonItem.h"

#include "engine/core/Time.h"
#include "screens/collection/CollectionSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

const Vec2 SelectedPos{0, 61};
const Vec2 UnselectedPos{0, 0};
constexpr float MoveDuration = 0.25f;

}  // namespace

REGISTER_COMPONENT(WorkerSummonItem);

void WorkerSummonItem::SetWorkerData(const WorkerData& worker, bool unlocked) {
    _saveKey = worker.workerSaveKey;
    _isUnlocked = unlocked;
    Owner()->SetName(Translate(worker.WorkerShortName()));
    _card->SetWorkerData(worker, unlocked);
    const bool isLizzie = worker.WorkerID() == WorkerId::lizz;
    _materialSwitcher->SetCategory(isLizzie ? UIFocusTarget::SummonLizzie : UIFocusTarget::SummonOther);
}

void WorkerSummonItem::SetSelected(bool selected) {
    const Vec2 target = selected ? SelectedPos : UnselectedPos;
    _selectedRoot->SetActive(selected);
    // An item that is inactive or disabled is put at its target at once. Otherwise the slide runs
    // through the single handle _movingRoutine.
    IsActiveAndEnabled() ? RestartRoutine(_movingRoutine, MovingCard(target)) : _container->SetAnchoredPosition(target);
}

Routine WorkerSummonItem::MovingCard(Vec2 target) {
    // Starts from wherever the card is now, so a change of mind halfway up moves it back without a
    // jump.
    const Vec2 start = _container->AnchoredPosition();
    // On real time, since the screen may be opened over a paused level.
    for (float elapsed = 0; elapsed < MoveDuration; elapsed += Time::UnscaledDelta()) {
        _container->SetAnchoredPosition(Lerp(start, target, elapsed / MoveDuration));
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so this lands the card exactly.
    _container->SetAnchoredPosition(target);
}

void WorkerSummonItem::DidPressItem() {
    if (_isUnlocked) Publish(DidPressWorkerItem{_saveKey});
}

}  // namespace Fizzwick2
