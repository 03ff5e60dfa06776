/*
 * Hosts the details window as a scene: it passes the loaded level to the frame and answers the
 * frame's signals by opening the worker scene, asking for mana or closing itself. IsListening
 * gates both closing and the worker scene, so such presses are ignored while the window is
 * opening, hiding, covered or already on its way to the worker scene.
 */
#include "framework/QuillManager.h"
#include "framework/scenes/UIRoot.h"
#include "screens/collection/workers/WorkerSummonUISceneData.h"
#include "screens/level/details/LevelDetailsFrame.h"
#include "screens/market/MarketSignals.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

/// The window between choosing a level and playing it. Whoever loads it publishes LoadLevelDetails next.
class LevelDetailsUIRoot : public UIRoot, public ISequenceWindow {
public:
    bool TryCloseWindow() override {
        CloseLevelDetailsUI();
        return true;
    }

private:
    Routine InitializeRoutine() override {
        QuillManager::RegisterSequenceWindow(this);
        Receive<LoadLevelDetails>(&LevelDetailsUIRoot::Load);
        Receive<CantAffordManaWorkers>([this](const CantAffordManaWorkers& signal) {
            if (IsOnTop()) Publish(LoadNeedMoreManaSignal{signal.manaRequired});
        });
        Receive<DidPressWorkerSummon>(&LevelDetailsUIRoot::SummonWorkers);
        Receive<DidPressLevelDetailsUpgrades>(&LevelDetailsUIRoot::CloseLevelDetailsUI);
        // The frame stays hidden until LoadLevelDetails arrives and ShowDetails shows it.
        _frame->Hide();
        ShowUI([this] { _isShown = true; });
        co_await NextFrame();
    }

    void PoppedToTop() override {
        Publish<ShowPlayerHeader>();
        // Presses count again from here, and the crew and its price are read anew because the
        // scene above may have changed them.
        _showingSummonWorkers = false;
        _frame->UpdateWorkers();
    }

    bool IsListening() const { return IsOnTop() && _isShown && !IsHiding() && !_showingSummonWorkers; }

    void Load(const LoadLevelDetails& level) {
        _level = level;
        Publish<HideVenuePPExperience>();
        _frame->ShowDetails(level.venueID, level.leveIndex, level.source);
    }

    void SummonWorkers() {
        if (!IsListening()) return;
        // Set before loading, so a second press in the meantime does not load the worker scene
        // again.
        _showingSummonWorkers = true;
        LoadScenePromise(SceneType::WorkerSummonUI,
                         WorkerSummonUISceneData(_level.venueID, _level.leveIndex, _frame->SelectedWorkers()));
    }

    void CloseLevelDetailsUI() {
        if (!IsListening()) return;
        // Undoes the registration from InitializeRoutine before unloading, so the manager does not
        // keep a pointer to a window that is gone.
        QuillManager::RemoveSequenceWindow(this);
        HideAndUnload();
    }

    Ref<LevelDetailsFrame> _frame;

    LoadLevelDetails _level;
    bool _isShown = false;
    bool _showingSummonWorkers = false;

    REFLECT(LevelDetailsUIRoot, UIRoot, _frame, CloseLevelDetailsUI);
};

REGISTER_COMPONENT(LevelDetailsUIRoot);

}  // namespace Fizzwick2
