#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Engine {

/// A value chosen from left to right. When it is not interactable it serves as a progress bar.
class Slider : public Control {
public:
    Slider() : Control(false) {}

    /// Also when it is code that changes the value.
    SceneEvent<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;
    void OnFieldsChanged() override { SetValueWithoutNotify(_value); }
    void Check() const override;

protected:
    void Awake() override { SetValueWithoutNotify(_value); }
    bool Catches(Vec2 world) const override;

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Ref<Image> _fill;         ///< Its fill amount shows the value.
    Ref<GameObject> _handle;  ///< Travels the width of its parent.

    REFLECT(Slider, Control, onValueChanged, _value, _minValue, _maxValue, _wholeNumbers, _fill, _handle, SetValue);
};

}  // namespace Engine
