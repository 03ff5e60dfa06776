/*
 * Draws one worker slot and animates its experience gauge. UnlockButton and SetSelected store the
 * slot's state and choose which root is shown. For the results, SetSequence turns two snapshots
 * into a start and an end share, and FillingProgress moves the gauge between them frame by frame,
 * then redraws the worker's current data. SetSequence has to follow SetSelected, which draws on
 * the same gauge.
 */
#include "screens/level/widgets/WorkerButton.h"

#include "engine/core/Time.h"
#include "gamedata/workers/WorkerDataController.h"
#include "screens/collection/workers/WorkerDisplay.h"
#include "screens/level/LevelScreenSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float FillPerSecond = 0.5f;

/// The top level has no requirement, and shows a full gauge.
float ShareOf(int experience, std::uint64_t requirement) {
    // Both are cast first, as dividing whole numbers would give 0 for a share below 1: 30 of 120
    // gives 0.25. Experience beyond the requirement stays at 1.
    return requirement == 0 ? 1 : Clamp01(static_cast<float>(experience) / static_cast<float>(requirement));
}

}  // namespace

REGISTER_COMPONENT(WorkerButton);

void WorkerButton::UnlockButton(bool isUnlocked, int slotsUnlocked) {
    _isUnlocked = isUnlocked;
    _tooltipBubble->SetTooltip(Translate(slotsUnlocked == 0 ? "tooltip.unlock.shrine" : "tooltip.unlock.worker"));
    UpdateData();
}

void WorkerButton::SetSelected(const WorkerData* worker) {
    // Only the pointer is kept, so the data must live as long as the slot shows it.
    _worker = worker;
    _filledRoot->SetActive(worker != nullptr);
    // Exactly one of the three roots is active. A worker outranks the lock, so a locked slot that
    // holds one shows as filled.
    _lockedRoot->SetActive(!worker && !_isUnlocked);
    _plusRoot->SetActive(!worker && _isUnlocked);
    if (!worker) return;
    _thumbnail->SetSprite(worker->thumbnailSprite);
    _manaCost->SetText(std::to_string(worker->manaCost));
    ShowWorkerLevel(*_workerProgressGroup, *worker, GaugeSize::Small);
}

void WorkerButton::DidPressWorkerButton(int index) {
    _isUnlocked ? Publish(DidPressWorkerSummon{index}) : _tooltipBubble->OnShowTooltip();
}

void WorkerButton::SetSequence(const WorkerProgressSnapshotSequence& sequence) {
    const auto& [before, after] = sequence;
    const LevelExpInfo info = WorkerDataController::Get().WorkerLevelInfo(after.workerID);
    _didLevelUp = after.level > before.level;
    // After a level-up the gauge still belongs to the level that was left, so both shares are
    // measured by what that level required. With 80 of 100 before, the gauge runs from 0.8 to 1;
    // without a level-up, and with 90 after, it runs from 0.8 to 0.9.
    const std::uint64_t requirement = _didLevelUp ? info.CurrentLevelRequirement() : info.NextLevelRequirement();
    _startProgress = ShareOf(before.experience, requirement);
    _endProgress = _didLevelUp ? 1 : ShareOf(after.experience, requirement);
    _levelToShow = before.level;
    ShowProgress(_startProgress);
}

Routine WorkerButton::FillingProgress() {
    // At 0.5 a second, 0.8 to 1 takes 0.4 seconds. The loop stops short of the end, and UpdateData
    // draws the final state; with equal shares that is all that happens.
    for (float progress = _startProgress; progress < _endProgress; progress += FillPerSecond * Time::Delta()) {
        ShowProgress(progress);
        co_await NextFrame();
    }
    UpdateData();
}

void WorkerButton::ShowProgress(float progress) {
    _workerProgressGroup->SetProgress(progress, {}, std::to_string(_levelToShow));
}

}  // namespace Fizzwick2
