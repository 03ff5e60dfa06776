#pragma once

#include "framework/scenes/UIRoot.h"

namespace Fizzwick2 {

/// Explains at start-up why the game is about to ask for the storage permission.
class PermissionRequestUIRoot : public UIRoot {
public:
    /// Does not wait for the system's answer.
    void DidPressOk();

private:
    Routine InitializeRoutine() override;

    REFLECT(PermissionRequestUIRoot, UIRoot, DidPressOk);
};

}  // namespace Fizzwick2
