#include "engine/render/SpriteRenderer.h"
#include "framework/util/Vibration.h"
#include "stations/dragdrop/Holdable.h"

namespace Fizzwick2 {

/// Tries out the Holdable on its object: colours a sprite while it is held, and buzzes once the hold is long enough.
class HoldableSample : public Component, public IHolddable {
    void Start() override { GetComponent<Holdable>()->holdDelegate = this; }

    void DidHold(Holdable& /*holdable*/) override {
        _sprite->SetColor(_pressedColor);
        _heldSeconds = 0;
        _isDone = false;
    }

    void OnHold(Holdable& /*holdable*/, float timeElapsed) override {
        _heldSeconds += timeElapsed;
        if (_isDone || _heldSeconds < _holdDuration) return;
        _isDone = true;
        Vibration::Vibrate(Vibration::VibrationLevel::Medium);
        _sprite->SetColor(_doneColor);
    }

    void DidRelease(Holdable& /*holdable*/) override {
        _sprite->SetColor(_inactiveColor);
        _heldSeconds = 0;  // The next hold's first OnHold comes before its DidHold.
    }

    Ref<SpriteRenderer> _sprite;
    Color _inactiveColor;
    Color _pressedColor;
    Color _doneColor;
    float _holdDuration = 4;

    float _heldSeconds = 0;
    bool _isDone = false;

    REFLECT(HoldableSample, Component, _sprite, _inactiveColor, _pressedColor, _doneColor, _holdDuration);
};

REGISTER_COMPONENT(HoldableSample);

}  // namespace Fizzwick2
