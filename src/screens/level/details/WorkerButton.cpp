/*
 * Shows one worker slot as filled, free or locked, and animates a worker's progress. A press on an
 * unlocked button asks for the worker scene, while a locked one opens its hint. SetSequence stores
 * the start, end and level that FillingProgress draws frame by frame, so it has to run first.
 */
#include "screens/level/details/WorkerButton.h"

#include "gamedata/workers/WorkerDataController.h"
#include "screens/collection/CastDisplay.h"
#include "screens/collection/workers/WorkerDisplay.h"
#include "screens/level/LevelScreenSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

constexpr float HintWidth = 260;
constexpr float FillPerSecond = 0.5f;

}  // namespace

REGISTER_COMPONENT(WorkerButton);

void WorkerButton::UnlockButton(bool isUnlocked) {
    _isUnlocked = isUnlocked;
    UpdateData();
}

void WorkerButton::SetTooltipText(int slotsUnlocked) {
    SetOnlyRow(*_tooltipBubble, Translate(slotsUnlocked == 0 ? "tooltip.unlock.shrine" : "tooltip.unlock.worker"),
               HintWidth);
}

void WorkerButton::SetSelected(const WorkerData* worker) {
    _worker = worker;
    // Exactly one of the three roots is on: a worker wins over the lock, and without a worker the
    // lock decides between the other two.
    _filledRoot->SetActive(worker != nullptr);
    _plusRoot->SetActive(!worker && _isUnlocked);
    _lockedRoot->SetActive(!worker && !_isUnlocked);
    ShowMana(worker != nullptr);
    if (!worker) return;

    _thumbnail->SetSprite(worker->thumbnailSprite);
    _manaCost->SetText(std::to_string(worker->manaCost));
    ShowWorkerLevel(*_workerProgressGroup, *worker, GaugeSize::Small);
}

void WorkerButton::DidPressWorkerButton(int index) {
    _isUnlocked ? Publish(DidPressWorkerSummon{index}) : _tooltipBubble->OnShowTooltip();
}

void WorkerButton::SetSequence(const WorkerProgressSnapshotSequence& sequence) {
    const auto share = [](const WorkerProgressSnapshot& at) {
        // A requirement of 0 counts as a full bar, which also avoids dividing by zero; 30 of 120
        // gives 0.25.
        return at.requirement == 0 ? 1.0f : static_cast<float>(at.experience) / static_cast<float>(at.requirement);
    };
    const auto& [before, after] = sequence;
    _didLevelUp = after.level > before.level;
    _startProgress = share(before);
    // When a level is gained, the bar fills to its end under the old level's number, because the
    // new share is measured against the new level's requirement.
    _endProgress = _didLevelUp ? 1 : share(after);
    _levelToShow = before.level;
    ShowFill(_startProgress);
}

Routine WorkerButton::FillingProgress() {
    // At 0.5 a second, going from 0.25 to 0.75 takes one second.
    for (float progress = _startProgress; progress < _endProgress; progress += FillPerSecond * Time::Delta()) {
        ShowFill(progress);
        co_await NextFrame();
    }
    // The loop ends without drawing the end value, so it is set exactly here.
    ShowFill(_endProgress);
}

void WorkerButton::ShowFill(float progress) {
    _workerProgressGroup->SetProgress(progress, {}, std::to_string(_levelToShow));
}

}  // namespace Fizzwick2
