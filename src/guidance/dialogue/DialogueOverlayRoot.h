#pragma once

#include "framework/scenes/UIRoot.h"
#include "guidance/dialogue/DialogueManager.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// The screen that dialogues play in, over a level or the map. Touches go on, and a skip shows a summary first.
class DialogueOverlayRoot : public UIRoot, public ISequenceWindow {
public:
    void LoadDialogue(DialogueTrigger trigger);
    void SkipDialogue();
    void SkipCancel();
    void ConfirmSkip();
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;

    Ref<BaseFrame> _summaryFrame;
    Ref<DialogueManager> _dialogueManager;
    bool _skipShown = false;

    REFLECT(DialogueOverlayRoot, UIRoot, _summaryFrame, _dialogueManager, SkipDialogue, SkipCancel, ConfirmSkip);
};

}  // namespace Fizzwick2
