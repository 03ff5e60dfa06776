/*
 * Clicks run onClick only while the control is interactable; the image's sprite is swapped just
 * before painting.
 */
#include "engine/ui/Button.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick();
}

void Button::PaintBefore(Painter& /*painter*/, const CanvasState& /*state*/) {
    if (!_pressedSprite && !_disabledSprite) return;
    const Ref<Image> image = _image ? _image : GetComponent<Image>();
    // Disabled wins over pressed, and null brings back the image's own sprite.
    if (image) image->SetOverrideSprite(!IsSwitchedOn() ? _disabledSprite : IsPressed() ? _pressedSprite : nullptr);
}

}  // namespace Engine
