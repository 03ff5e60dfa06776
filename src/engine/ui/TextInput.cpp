/*
 * Edits a line of text from each frame's key input, for the one input that holds the keyboard.
 * Activate and Deactivate move that hold, which lives in a Keyboard record shared through Runtime,
 * and Update does nothing for an input without it. Edits go through SetText, which filters the
 * text, shows it and raises the event.
 */
#include "engine/ui/TextInput.h"

#include <cmath>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 3;

// Replacing the holder is all it takes to unfocus the previous input, as IsFocused compares
// against this.
struct Keyboard {
    Ref<TextInput> holder;
};

}  // namespace

REGISTER_COMPONENT(TextInput);

std::string TextInput::Kept(std::string_view text) const {
    constexpr int None = std::numeric_limits<int>::max();
    return FirstLetters(WithoutControls(text), _characterLimit > 0 ? _characterLimit : None,
                        _codePointLimit > 0 ? _codePointLimit : None);
}

void TextInput::SetText(std::string text) {
    text = Kept(text);
    // The filtered text is compared, so input that loses its only new characters to the filter
    // raises no event.
    if (text == _text) return;
    _text = text;
    _lastEditTime = Time::UnscaledNow();
    ShowText();
    onValueChanged(text);
}

void TextInput::SetLimits(int letters, int codePoints) {
    _characterLimit = letters;
    _codePointLimit = codePoints;
    // Filters the present text again, which may shorten it and raise onValueChanged.
    SetText(_text);
}

void TextInput::Activate() {
    if (!IsActiveAndEnabled()) return;
    Runtime::Get<Keyboard>().holder = this;
    Input::SetWantsText(true);
    _lastEditTime = Time::UnscaledNow();
}

void TextInput::Deactivate() {
    // Without this, disabling an unfocused input would take the keyboard from the one that has it.
    if (!IsFocused()) return;
    Runtime::Get<Keyboard>().holder = nullptr;
    Input::SetWantsText(false);
}

bool TextInput::IsFocused() const {
    return Runtime::Get<Keyboard>().holder == this;
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) Activate();
}

void TextInput::Check() const {
    Require(static_cast<bool>(_label), "a text input needs a label");
}

void TextInput::Update() {
    if (!IsFocused() || !IsInteractable()) return;
    // Typing past a limit changes nothing, even where the letter typed would join the last one and make it too long.
    if (std::string typed = Kept(_text + Input::TypedText()); typed.starts_with(_text)) SetText(std::move(typed));
    // Runs after typed text is added, so both keys in one frame remove the letter just typed, and
    // Enter below submits the result.
    if (Input::WasPressed(Key::Backspace)) SetText(FirstLetters(_text, CountLetters(_text) - 1));
    if (Input::WasPressed(Key::Enter)) onSubmit(std::string(_text));
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Deactivate();
}

void TextInput::PaintAfter(Painter& painter, const CanvasState& state) {
    // Lit for the first half of each second since the last edit, so typing makes the caret show at
    // once: 2.3 seconds after it is lit, 2.7 seconds after it is not.
    const bool lit = std::fmod(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    if (!lit || !_label || !IsFocused()) return;
    painter.SetTransform(state.warp * _label->Owner()->LocalToWorld());
    painter.DrawSolid(CaretRect(), {_label->GetColor() * state.tint});
}

Rect TextInput::CaretRect() const {
    Rect caret = _label->CaretRect();
    caret.max.x += CaretWidth;
    // Just before the hint that stands in for an empty text, not through it. The hint lies where the text would.
    if (const auto hint = _placeholder && _text.empty() ? _placeholder->GetComponent<Label>() : nullptr) {
        // For a hint 200 wide with an alignment x of 0.5, the caret moves left by 200 * 0.5 + 3 =
        // 103.
        const Vec2 toStart(hint->TextSize().x * PointOf(hint->GetAlignment()).x + CaretWidth, 0);
        caret = {caret.min - toStart, caret.max - toStart};
    }
    return caret;
}

void TextInput::ShowText() {
    if (_label) _label->SetText(LiteralText(_text));
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

}  // namespace Engine
