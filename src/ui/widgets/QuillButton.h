#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

enum class ButtonSFXType { Default, Silent };
REFLECT_ENUM(ButtonSFXType, Default, Silent);

/// The game's button: it obeys the touch gate, sounds, and tells the tutorial that it was pressed.
class QuillButton : public Button {
public:
    const std::string& Category() const { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string _category;  ///< What the touch gate and the tutorial know it by.
    ButtonSFXType _buttonSFX = ButtonSFXType::Default;

    REFLECT(QuillButton, Button, _category, _buttonSFX);
};

}  // namespace Fizzwick2
