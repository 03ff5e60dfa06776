/*
 * Turns raw dialogue text into plain letters and pause points, then reveals them through a state
 * machine. SetText stores the line and sends an event. From Hidden this first runs the show
 * animation, whose end starts the reveal, while an open panel starts it straight away. Reveal then
 * runs on each update until the text completes or is skipped, and ShownIdle reports the step as
 * done.
 */
#include "guidance/dialogue/DialoguePanel.h"

#include "engine/text/RichText.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

namespace {

/// Every byte but those that continue a UTF-8 sequence.
bool BeginsLetter(char byte) {
    // A two-byte letter such as C3 A9 counts once: C3 masks to C0 and is counted, A9 masks to 80
    // and is not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

REGISTER_COMPONENT(DialoguePanel);

// Walks the text once, byte by byte. "Wait<b>...</b> go" becomes "Wait... go" with one stop at 7,
// the letters gathered when the span closes.
DialogueLineParsed ParseDialogueLine(std::string text, std::string_view playerName) {
    constexpr std::string_view NameMark = "[Name]";
    const std::string name = LiteralText(playerName);
    // The search resumes behind the inserted name, so a name that itself contains the mark cannot
    // loop forever.
    for (std::size_t at = text.find(NameMark); at != std::string::npos; at = text.find(NameMark, at + name.size())) {
        text.replace(at, NameMark.size(), name);
    }

    enum class State { Neutral, OpeningTag, Span, ClosingTag } state = State::Neutral;
    DialogueLineParsed line;
    for (const char byte : text) {
        if (state == State::OpeningTag || state == State::ClosingTag) {
            if (byte == '>') state = state == State::OpeningTag ? State::Span : State::Neutral;
        } else if (byte != '<') {
            line.parsedLine += byte;
        } else if (state == State::Neutral) {
            state = State::OpeningTag;
        } else {
            // Inside a span the next '<' counts as its end, whatever the tag says. The stop is in
            // letters, not bytes, because Reveal compares it with _lettersShown.
            line.lineStops.push_back(static_cast<int>(std::ranges::count_if(line.parsedLine, BeginsLetter)));
            state = State::ClosingTag;
        }
    }
    if (state != State::Neutral) Log::Error("Dialogue parsing text error. Iteration state did not end at NEUTRAL");
    return line;
}

void DialoguePanel::Initialize() {
    _fsm.AddState("Hidden").OnEnter([this] { Owner()->SetActive(false); });
    _fsm.AddState("Showing").OnEnter(this, &DialoguePanel::BeginShowing);
    _fsm.AddState("TextUpdating")
        .OnEnter(this, &DialoguePanel::BeginReveal)
        .OnUpdate(this, &DialoguePanel::Reveal)
        .OnExit([this] { _dialogueText->SetVisibleLetters(-1); });
    _fsm.AddState("ShownIdle").OnEnter([this] {
        _caretObject->SetActive(true);
        onDialogueStepDone();
    });
    _fsm.AddState("Hiding").OnEnter(this, &DialoguePanel::BeginHiding);
    // Showing has no SetText transition, yet a line set then is not lost: BeginReveal reads the
    // stored text once the animation is done.
    _fsm.AddTransitions({
        {"Hidden", "SetText", "Showing"},
        {"Showing", "ShowAnimationDone", "TextUpdating"},
        {"Showing", "HideDialogue", "Hiding"},
        {"TextUpdating", "SetText", "TextUpdating"},
        {"TextUpdating", "TextComplete", "ShownIdle"},
        {"TextUpdating", "SkipText", "ShownIdle"},
        {"TextUpdating", "HideDialogue", "Hiding"},
        {"ShownIdle", "SetText", "TextUpdating"},
        {"ShownIdle", "HideDialogue", "Hiding"},
        {"Hiding", "HideAnimationDone", "Hidden"},
    });
    _fsm.Start("Hidden");
}

void DialoguePanel::SetText(DialogueLineParsed line) {
    // Text and stops must be in place before the event, as entering TextUpdating reads both.
    _displayText = std::move(line.parsedLine);
    _breakPoints.assign(line.lineStops.begin(), line.lineStops.end());
    _fsm.SendEvent("SetText");
}

void DialoguePanel::BeginShowing() {
    AudioManager::Get().PlaySFX(AudioId::DialogueShow);
    Owner()->SetActive(true);
    _animator->SetBool("Shown", true);
    _dialogueText->SetText({});
    _caretObject->SetActive(false);
}

void DialoguePanel::BeginHiding() {
    AudioManager::Get().PlaySFX(AudioId::DialogueHide);
    _animator->SetBool("Shown", false);
    _fsm.SendEvent("HideAnimationDone");
}

void DialoguePanel::BeginReveal() {
    _stateTimer = TEXT_LETTER_SHOW_TIME;
    _dialogueText->SetText(_displayText);
    _dialogueText->SetVisibleLetters(_lettersShown = 0);
    _caretObject->SetActive(false);
    TakeBreakPoint();
}

void DialoguePanel::Reveal() {
    _stateTimer -= Time::Delta();
    if (_stateTimer > 0) return;
    // No time is owed for slow frames, or it would be taken out of the next pause.
    _stateTimer = std::max(_stateTimer + TEXT_LETTER_SHOW_TIME, 0.0f);
    // Checked a tick after the last letter, so a pause at the end of the line runs out before the
    // caret appears.
    if (_lettersShown >= _dialogueText->LetterCount()) return _fsm.SendEvent("TextComplete");

    _dialogueText->SetVisibleLetters(++_lettersShown);
    if (_lettersShown != _currentBreakPoint) return;
    _stateTimer += TEXT_SENTENCE_PAUSE;
    TakeBreakPoint();
}

void DialoguePanel::TakeBreakPoint() {
    // With the stops used up, the full letter count stands in, so the last letter is followed by a
    // pause too.
    _currentBreakPoint = _breakPoints.empty() ? _dialogueText->LetterCount() : _breakPoints.front();
    if (!_breakPoints.empty()) _breakPoints.pop_front();
}

}  // namespace Fizzwick2
