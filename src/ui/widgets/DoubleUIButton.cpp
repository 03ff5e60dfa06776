/*
 * Switches between two roots so that one is active and the other is not, and writes a text to
 * every label, so the hidden look is up to date when it appears.
 */
#include "ui/widgets/DoubleUIButton.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DoubleUIButton);

void DoubleUIButton::SetActive(bool active) {
    _isActive = active;
    _activeRoot->SetActive(active);
    _inactiveRoot->SetActive(!active);
}

void DoubleUIButton::SetText(std::string text) {
    for (const Ref<Label>& label : _text) label->SetText(text);
}

}  // namespace Fizzwick2
