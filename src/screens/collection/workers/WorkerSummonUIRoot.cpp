/*
 * Runs the summon screen from its scene data: it hooks up the signals, starts the music, hides the
 * player header and gives the venue and its selected workers to the frame. CloseWorkerSummon leads
 * to Close, which unloads the scene.
 */
#include "screens/collection/workers/WorkerSummonUIRoot.h"

#include "framework/QuillManager.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/collection/workers/WorkerSummonUISceneData.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/market/MarketSignals.h"
#include "screens/player/HeaderSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerSummonUIRoot);

Routine WorkerSummonUIRoot::InitializeRoutine() {
    QuillManager::RegisterSequenceWindow(this);
    Receive<CloseWorkerSummon>([this] { StartRoutine(Close()); });
    Receive<CantAffordManaWorkers>([this](const CantAffordManaWorkers& signal) {
        // Passes the shortfall on as a request for the mana offer, but only while this window is
        // on top, so a covered one stays quiet.
        if (IsOnTop()) Publish(LoadNeedMoreManaSignal{signal.manaRequired});
    });

    const auto& data = Expect(SceneData<WorkerSummonUISceneData>(), "summon scene data");
    AudioManager::Get().PlaySummonBGM();
    Publish<HidePlayerHeader>();
    _frame->ShowWorkers(data.venueID, data.workers);
    _manaBar->InitializeRoutine();
    co_await NextFrame();
}

bool WorkerSummonUIRoot::TryCloseWindow() {
    if (IsOnTop() && !_frame->IsShowing()) _frame->DidPressBack();
    return true;
}

Routine WorkerSummonUIRoot::Close() {
    // Waits a frame so that the unload does not happen inside the CloseWorkerSummon handler that
    // started it.
    co_await NextFrame();
    UnloadToLastMarked([] { AudioManager::Get().StopSummonBGM(); });
}

}  // namespace Fizzwick2
