#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/scenes/SceneBehaviour.h"
#include "guidance/dialogue/DialogueActor.h"
#include "guidance/dialogue/DialoguePanel.h"

namespace Fizzwick2 {

/// Plays a story dialogue: dims the scene, directs the actors line by line, and records that it has been seen.
class DialogueManager : public SceneBehaviour {
public:
    /// With a level-start dialogue to come the stage shows from now on, black if `playFade`.
    void Initialize(bool playFade, bool hasLevelStart);
    void LoadDialogue(Asset<DialogueData> dialogue, DialogueTrigger trigger);
    /// Completes the line, or goes on to the next.
    void Continue() { _dialogueFsm.SendEvent("SceneContinue"); }
    void SkipAndEnd() { _dialogueFsm.SendEvent("SkipAndEnd"); }

private:
    static constexpr float FADE_IN_DURATION = 2;
    static constexpr float FADE_BACKGROUND_VALUE = 0.67f;
    static constexpr float BLUR_DURATION = 0.5f;

    void BuildMachine();
    void InitializeDialogueData();
    void ParseScene();
    void PerformLine(const DialogueLine& line);
    void RecordDialogue() const;
    void UnloadActors();

    Routine PlayIntro();
    Routine AskForName();
    Routine AskForAge();
    Routine PlayOutro();
    Routine FadeBackdrop(float from, float to, float seconds);

    Ref<GameObject> _mainCanvas;
    StageAnchors _stage;
    Ref<DialoguePanel> _dialoguePanel;
    Ref<DialogueNametag> _dialogueNametag;
    Ref<Image> _fadeImage;
    Ref<Label> _summaryText;

    Fsm _dialogueFsm{"DialogueFsm"};
    Asset<DialogueData> _activeDialogue;
    DialogueTrigger _activeTrigger = DialogueTrigger::LevelStart;
    OrderedMap<std::string, Ref<DialogueActor>> _activeActors;
    std::size_t _nextLine = 0;

    REFLECT(DialogueManager, SceneBehaviour, _mainCanvas, _stage, _dialoguePanel, _dialogueNametag, _fadeImage,
            _summaryText);
};

}  // namespace Fizzwick2
