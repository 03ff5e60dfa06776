#pragma once

#include "engine/ui/PointerHandler.h"

namespace Engine {

/// What buttons, toggles, sliders and text inputs share: they can be switched off, which greys them, and they squash
/// while pressed. Both only change what is painted, so animators and layouts are free to move the object.
class Control : public PointerHandler {
public:
    /// Switched on, as is every group above it.
    bool IsInteractable() const { return _interactable && StateAt(*Owner()).interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _held && _over; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerOver(bool over) override { SetPress(_held, over); }
    void OnPointerUp(const PointerEvent& /*event*/) override { SetPress(false, false); }

protected:
    Control() = default;
    explicit Control(bool reacts) : _squash(reacts), _greyWhenDisabled(reacts) {}

    bool IsSwitchedOn() const { return _interactable; }
    void Modify(CanvasState& state) const override;
    /// A subclass that overrides this calls it.
    void OnDisable() override;

private:
    void SetPress(bool held, bool over);
    float SquashAmount() const;

    bool _interactable = true;
    bool _squash = true;
    bool _greyWhenDisabled = true;
    bool _held = false;
    bool _over = false;
    std::optional<double> _releaseTime;

    REFLECT(Control, PointerHandler, _interactable, _squash, _greyWhenDisabled, SetInteractable);
};

}  // namespace Engine
