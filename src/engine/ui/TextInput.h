#pragma once

#include <string>

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Engine {

/// One line that the player types. Its label shows it as typed: tags in it mean nothing.
class TextInput : public Control {
public:
    TextInput() : Control(false) {}

    SceneEvent<std::string> onValueChanged;
    /// The player pressed Enter.
    SceneEvent<std::string> onSubmit;

    const std::string& Text() const { return _text; }
    /// Drops control characters (see WithoutControls) and whatever is past the limits.
    void SetText(std::string text);
    /// 0 sets no limit. A letter can be made of many code points, such as one with a pile of accents.
    void SetLimits(int letters, int codePoints);

    /// Takes the keyboard, from any other input that has it.
    void Activate();
    void Deactivate();
    bool IsFocused() const;
    /// Where the caret is drawn while the input has the keyboard, in its label's coordinates.
    Rect CaretRect() const;

    void OnPointerClick(const PointerEvent& event) override;
    void Check() const override;

protected:
    void Awake() override { ShowText(); }
    void Update() override;
    void OnDisable() override;
    void PaintAfter(Painter& painter, const CanvasState& state) override;

private:
    /// What of `text` the input can hold.
    std::string Kept(std::string_view text) const;
    void ShowText();

    std::string _text;
    int _characterLimit = 0;  ///< In letters; 0 for none.
    int _codePointLimit = 0;
    Ref<Label> _label;
    Ref<GameObject> _placeholder;  ///< Active while the text is empty; may be absent.
    double _lastEditTime = 0;

    REFLECT(TextInput, Control, onValueChanged, onSubmit, _text, _characterLimit, _codePointLimit, _label, _placeholder,
            Activate);
};

}  // namespace Engine
