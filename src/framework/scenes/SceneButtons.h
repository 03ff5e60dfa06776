#pragma once

#include "framework/SignalComponent.h"
#include "framework/scenes/ButtonSignals.h"

// Components that turn a button's click into a signal for the scene roots.

namespace Quillbyte {

/// Publishes ButtonClickedSignal, if the touch gate allows its category.
class SimpleSceneButton : public SignalComponent {
public:
    void OnClickedButton() { OnClickedButtonWith(_intValue); }
    void OnClickedButtonWith(int value);

private:
    ButtonType _buttonType = ButtonType::Cancel;
    int _intValue = 0;
    std::string _category;

    REFLECT(SimpleSceneButton, SignalComponent, _buttonType, _intValue, _category, OnClickedButton,
            OnClickedButtonWith);
};

/// Publishes its key, whatever the touch gate says.
class UISceneButton : public SignalComponent {
public:
    virtual void OnClickedButton();

protected:
    std::string _buttonKey;

    REFLECT(UISceneButton, SignalComponent, _buttonKey, OnClickedButton);
};

class UISceneButtonInt : public UISceneButton {
public:
    void OnClickedButton() override;

private:
    int _intValue = 0;

    REFLECT(UISceneButtonInt, UISceneButton, _intValue);
};

}  // namespace Quillbyte
