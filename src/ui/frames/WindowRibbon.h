#pragma once

#include "framework/SignalComponent.h"

namespace Fizzwick2 {

/// The title ribbon of a window. Of the windows that are open, only the newest shows its ribbon, so that a smaller
/// window opened over another does not have the lower one's title peeking out above its own. Needs a CanvasGroup.
class WindowRibbon : public SignalComponent {
private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(WindowRibbon, SignalComponent);
};

}  // namespace Fizzwick2
