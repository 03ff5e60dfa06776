#pragma once

#include "stations/dragdrop/TouchComponent.h"

namespace Fizzwick2 {

/// A button in the world that acts when the finger that came down on it lifts inside its collider.
class WorldTouchButton : public TouchComponent {
public:
    void OnTouchBegan(int touchID, Vec2 /*screenPosition*/, int& /*touchFlag*/) override { _currentTouchID = touchID; }

protected:
    void Awake() override;
    virtual void OnTouchButtonPressed() {}

private:
    int _currentTouchID = UNTOUCHED;

    REFLECT(WorldTouchButton, TouchComponent);
};

}  // namespace Fizzwick2
