#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Of the toggles under its object, at most one is on.
class ToggleGroup : public Component {
public:
    bool AllowsAllOff() const { return _allowAllOff; }

private:
    bool _allowAllOff = false;  ///< Whether a click may switch off the one that is on.

    REFLECT(ToggleGroup, Component, _allowAllOff);
};

class Toggle : public Control {
public:
    /// Also when it is code that changes the value.
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override { SetIsOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    Ref<GameObject> _whenOn;  ///< Each is active in that state only; either may be absent.
    Ref<GameObject> _whenOff;

    REFLECT(Toggle, Control, onValueChanged, _isOn, _whenOn, _whenOff, SetIsOn);
};

}  // namespace Engine
