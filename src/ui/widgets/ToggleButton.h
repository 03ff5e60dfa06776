#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Toggle;
}

namespace Fizzwick2 {

/// Keeps the animator on its object in step with a toggle, through the bool "IsEnabled".
class ToggleButton : public Component {
public:
    Ref<Toggle> toggle;

    /// Jumps to the end pose, with the trigger "OnSkip" or "OffSkip".
    void SkipToggle();
    void UpdateToggle();

protected:
    void OnEnable() override { SkipToggle(); }

    REFLECT(ToggleButton, Component, toggle, SkipToggle, UpdateToggle);
};

}  // namespace Fizzwick2
