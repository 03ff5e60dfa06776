#pragma once

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"

namespace Fizzwick2 {

/// Explains at start-up why the game is about to ask for the storage permission. It must be answered, and takes the
/// back key while it shows.
class PermissionRequestUIRoot : public UIRoot, public ISequenceWindow {
public:
    /// Does not wait for the system's answer.
    void DidPressOk();
    bool TryCloseWindow() override { return true; }

private:
    Routine InitializeRoutine() override;

    REFLECT(PermissionRequestUIRoot, UIRoot, DidPressOk);
};

}  // namespace Fizzwick2
