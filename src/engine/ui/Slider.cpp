/*
 * Keeps a number within a range and shows it through a fill image and a handle. Dragging and range
 * changes go through SetValue, which adds the event to the work of SetValueWithoutNotify: limiting
 * the value and moving both visuals.
 */
#include "engine/ui/Slider.h"

#include <stdexcept>

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and limiting, so dragging on past an end raises no further events.
    if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (_wholeNumbers) value = std::round(value);
    // NaN fails the comparison and so becomes the minimum.
    _value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    const float share = NormalizedValue();
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
    if (min > max) throw std::invalid_argument("A slider's minimum cannot be above its maximum");
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const GameObject& track = _handle ? *_handle->Parent() : *Owner();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a pointer at 50 is 0.75 of the way: 7.5 in a range of 0 to 10.
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.min.x, rect.max.x, ToLocal(track, event.position).x)));
}

void Slider::Check() const {
    Require(_minValue <= _maxValue, "a slider's minValue cannot be above its maxValue");
}

bool Slider::Catches(Vec2 world) const {
    // The handle may stick out of the slider's own rectangle and must still be caught there.
    return IsSwitchedOn() && (Control::Catches(world) || (_handle && _handle->WorldRect().Contains(world)));
}

}  // namespace Engine
