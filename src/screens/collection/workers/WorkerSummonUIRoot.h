#pragma once

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "screens/collection/workers/WorkerSummonFrame.h"
#include "ui/bars/ManaBar.h"

namespace Fizzwick2 {

/// The summon screen, which the level details load over themselves with a WorkerSummonUISceneData.
class WorkerSummonUIRoot : public UIRoot, public ISequenceWindow {
public:
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;
    Routine Close();

    Ref<WorkerSummonFrame> _frame;
    Ref<ManaBar> _manaBar;

    REFLECT(WorkerSummonUIRoot, UIRoot, _manaBar, _frame);
};

}  // namespace Fizzwick2
