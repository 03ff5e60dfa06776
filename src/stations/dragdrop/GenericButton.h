#pragma once

#include "stations/dragdrop/TouchComponent.h"

namespace Fizzwick2 {

class GenericButton;

class IGenericButtonDelegate {
public:
    virtual ~IGenericButtonDelegate() = default;

    virtual void DidPressButton(GenericButton& button) = 0;
};

/// A button in the world that acts as soon as a finger comes down on it.
class GenericButton : public TouchComponent {
public:
    void OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) override;

    Ref<IGenericButtonDelegate> buttonDelegate;
    /// Tested against the touch gate, and published after a press.
    std::string category;
    bool isActive = true;

    REFLECT(GenericButton, TouchComponent, category, isActive);
};

}  // namespace Fizzwick2
