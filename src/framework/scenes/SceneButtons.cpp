/*
 * Publishes a button's click as a signal that carries either a button type or a string key.
 */
#include "framework/scenes/SceneButtons.h"

#include "framework/input/InputSignals.h"
#include "stations/dragdrop/TouchManager.h"

namespace Quillbyte {

REGISTER_COMPONENT(SimpleSceneButton);
REGISTER_COMPONENT(UISceneButton);
REGISTER_COMPONENT(UISceneButtonInt);

void SimpleSceneButton::OnClickedButtonWith(int value) {
    // A refused category drops the click whole: neither the button signal nor the touch signal
    // goes out.
    if (!Fizzwick2::TouchManager::AllowsCategory(_category)) return;
    Publish(ButtonClickedSignal{.buttonType = _buttonType, .intValue = value});
    Publish(Fizzwick2::TouchComponentPressed{_category});
}

void UISceneButton::OnClickedButton() {
    Publish(ButtonClickedStringSignal{_buttonKey});
}

void UISceneButtonInt::OnClickedButton() {
    Publish(ButtonClickedStringIntSignal{.buttonKey = _buttonKey, .intValue = _intValue});
}

}  // namespace Quillbyte
