/*
 * Feeds touches, start signals and the skip buttons into the dialogue manager, which does the
 * playing. InitializeRoutine prepares the manager for an opening dialogue, then listens for
 * signals. A skip opens the summary, and either SkipCancel or ConfirmSkip closes it. The shared
 * _skipShown holds touches back meanwhile, and a completed dialogue resets it.
 */
#include "guidance/dialogue/DialogueOverlayRoot.h"

#include "framework/QuillManager.h"
#include "framework/input/InputSignals.h"
#include "guidance/dialogue/DialogueSceneData.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DialogueOverlayRoot);

Routine DialogueOverlayRoot::InitializeRoutine() {
    _summaryFrame->Hide();
    const auto* data = SceneData<DialogueSceneData>();
    // Without scene data, or over the map, there is no opening, so both flags below are false.
    const Asset<DialogueData> opening =
        data && data->inGame ? LevelProgressionController::Get().GetDialogueData(DialogueTrigger::LevelStart) : nullptr;
    _dialogueManager->Initialize(opening && opening->playFadeIn, opening != nullptr);
    co_await NextFrame();

    Receive<DialogueStartSignal>([this](const DialogueStartSignal& start) { LoadDialogue(start.trigger); });
    Receive<TouchBeganSignal>([this] {
        // While the summary is up, a touch must not advance the line behind it.
        if (!_skipShown) _dialogueManager->Continue();
    });
    Receive<OnDialogueCompleted>([this] {
        _skipShown = false;
        _summaryFrame->Hide();  // The touch that opened it may have been the one that ended the last line.
        QuillManager::RemoveSequenceWindow(this);
    });
}

void DialogueOverlayRoot::LoadDialogue(DialogueTrigger trigger) {
    const auto& schedule = LevelProgressionController::Get();
    const Asset<DialogueData> dialogue = schedule.GetDialogueData(trigger);
    if (!dialogue) {
        return Log::Error("Failed to load dialogue {} at venue {} for level {}", EnumName(trigger),
                          schedule.GetActiveVenue(), schedule.GetActiveLevel());
    }
    _dialogueManager->LoadDialogue(dialogue, trigger);
    QuillManager::RegisterSequenceWindow(this);
}

void DialogueOverlayRoot::SkipDialogue() {
    _skipShown = true;
    _summaryFrame->Show();
}

void DialogueOverlayRoot::SkipCancel() {
    _skipShown = false;
    _summaryFrame->AnimatedHide();
}

void DialogueOverlayRoot::ConfirmSkip() {
    // Clears _skipShown and closes the summary before the dialogue is told to end.
    SkipCancel();
    _dialogueManager->SkipAndEnd();
}

bool DialogueOverlayRoot::TryCloseWindow() {
    // Toggles the summary, but ignores the request while it is still animating in or out. The
    // result is true in either case.
    if (!_summaryFrame->IsShowing() && !_summaryFrame->IsHiding()) _skipShown ? SkipCancel() : SkipDialogue();
    return true;
}

}  // namespace Fizzwick2
