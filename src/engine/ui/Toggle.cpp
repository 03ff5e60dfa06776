/*
 * Switches toggles and keeps a group to one that is on. Switching one on turns the others off
 * through SetIsOn, so their events come before its own.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(true)) {
            // Toggles below a nested group answer to that group and are left alone.
            if (other && other != this && other->GetComponentInParent<ToggleGroup>() == group) other->SetIsOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>();
    // Stops clicks only; code can still switch the last one off.
    const bool mustStayOn = _isOn && group && !group->AllowsAllOff();
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

}  // namespace Engine
