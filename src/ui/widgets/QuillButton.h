#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

enum class ButtonSFXType { Default, Silent };
REFLECT_ENUM(ButtonSFXType, Default, Silent);

/// What the back key makes of a button: nothing, its window's Close, or an answer of its window, such as a No or a
/// Back, which it presses rather than the Close.
enum class BackKey { None, Close, Answer };
REFLECT_ENUM(BackKey, None, Close, Answer);

/// The game's button: it obeys the touch gate, sounds, and tells the tutorial that it was pressed.
class QuillButton : public Button {
public:
    const std::string& Category() const { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }

    BackKey ForBackKey() const { return _backKey; }

    void OnPointerClick(const PointerEvent& event) override;
    /// As a tap does, which the touch gate may refuse.
    void Press() { OnPointerClick({}); }

private:
    std::string _category;  ///< What the touch gate and the tutorial know it by.
    ButtonSFXType _buttonSFX = ButtonSFXType::Default;
    BackKey _backKey = BackKey::None;

    REFLECT(QuillButton, Button, _category, _buttonSFX, _backKey);
};

}  // namespace Fizzwick2
