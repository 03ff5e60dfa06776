#pragma once

#include "stations/dragdrop/TouchComponent.h"

namespace Fizzwick2 {

class Holdable;

class IHolddable {
public:
    virtual ~IHolddable() = default;

    virtual void DidHold(Holdable& holdable) = 0;
    virtual void DidRelease(Holdable& holdable) = 0;
    /// Every frame of the hold, the first time just before DidHold.
    virtual void OnHold(Holdable& holdable, float timeElapsed) = 0;
};

/// Something in the world that reports being pressed and held by one finger.
class Holdable : public TouchComponent {
public:
    bool IsHolding() const { return _currentTouchID != UNTOUCHED; }
    void OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) override;

    Ref<IHolddable> holdDelegate;
    bool isHoldable = false;

protected:
    void Start() override;

private:
    Routine HoldRoutine();
    void OnTouchEnd(int touchID);

    /// Let go when the finger slides out of the object's box collider.
    bool _releaseOnOutOfBounds = false;
    int _currentTouchID = UNTOUCHED;
    RoutineHandle _hold;

    REFLECT(Holdable, TouchComponent, isHoldable, _releaseOnOutOfBounds);
};

}  // namespace Fizzwick2
