#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"
#include "framework/fsm/Fsm.h"

namespace Fizzwick2 {

/// A line ready to be shown.
struct DialogueLineParsed {
    std::string parsedLine;
    std::vector<int> lineStops;  ///< The reveal pauses after so many letters.
};

/// Puts the player's name, as literal text, where "[Name]" stands. Tags are dropped, and the end of each tagged span
/// becomes a stop.
DialogueLineParsed ParseDialogueLine(std::string text, std::string_view playerName);

/// The text box, which reveals a line letter by letter.
class DialoguePanel : public Component {
public:
    /// The whole line is showing.
    Event<> onDialogueStepDone;

    void Initialize();
    void SetText(DialogueLineParsed line);
    void SkipText() { _fsm.SendEvent("SkipText"); }
    void Hide() { _fsm.SendEvent("HideDialogue"); }
    void OnShowAnimationDone() { _fsm.SendEvent("ShowAnimationDone"); }

private:
    static constexpr float TEXT_LETTER_SHOW_TIME = 0.01f;
    static constexpr float TEXT_SENTENCE_PAUSE = 0.8f;

    void Update() override { _fsm.Update(); }
    void BeginShowing();
    void BeginHiding();
    void BeginReveal();
    void Reveal();
    void TakeBreakPoint();

    Ref<Label> _dialogueText;
    Ref<GameObject> _caretObject;
    Ref<Animator> _animator;

    Fsm _fsm{"DialoguePanelFsm"};
    std::string _displayText;
    std::deque<int> _breakPoints;
    int _currentBreakPoint = 0;
    int _lettersShown = 0;
    float _stateTimer = 0;

    REFLECT(DialoguePanel, Component, _dialogueText, _caretObject, _animator, OnShowAnimationDone);
};

}  // namespace Fizzwick2
