/*
 * Answers celebration requests with windows over the map. A request's deferred and any queue are
 * stored first, and the window comes up once IsUncovered holds. Level windows end in Close, while
 * the patron and worker windows call their show method again after each hide, until an exhausted
 * queue leads to ReturnToMap.
 */
#include "screens/player/levelup/LevelUpUIRoot.h"

#include "framework/NavigationSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "screens/map/PopupSignals.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {
namespace {

void TakeTheStage() {
    TutorialTriggerController::Get().EnableMapPleaseWait(false);
    MessageBroker::Publish(HidePlayerHeader{});
}

void ReturnToMap(Deferred request) {
    MessageBroker::Publish(ShowPlayerHeader{});
    // PlayerHeaderUIRoot answers this by publishing queued boosts and hiding its venue panel.
    MessageBroker::Publish(DidShowMap{});
    request.Resolve();
}

}  // namespace

REGISTER_COMPONENT(LevelUpUIRoot);

Routine LevelUpUIRoot::InitializeRoutine() {
    Receive<ShowPlayerLevelUp>([this](const ShowPlayerLevelUp& request) {
        _playerDeferred = request.deferred;
        // The request is captured by value because the wait can outlast this handler. The header
        // is hidden inside the callback, so it stays out while the celebration is still waiting.
        StartRoutine(WhenUncovered([this, request] {
            TakeTheStage();
            _playerLevelUp->ShowFrame(request.newLevel, request.fromMapRoot);
        }));
    });
    Receive<ShowVenueLevelUp>([this](const ShowVenueLevelUp& request) {
        _venueDeferred = request.deferred;
        StartRoutine(WhenUncovered([this, request] {
            TakeTheStage();
            _venueLevelUp->ShowFrame(request.venueID, request.newLevel, request.fromMapRoot);
        }));
    });
    Receive<ShowPatronReward>([this](const ShowPatronReward& request) {
        _unlockDeferred = request.deferred;
        _patronRewardList.assign(request.rewardList.begin(), request.rewardList.end());
        StartRoutine(WhenUncovered([this] { ShowUnlockPatronRewardFrame(); }));
    });
    Receive<ShowWorkerUnlock>([this](const ShowWorkerUnlock& request) {
        _workerDeferred = request.deferred;
        _workerUnlockQueue.assign(request.workerQueue.begin(), request.workerQueue.end());
        StartRoutine(WhenUncovered([this] { ShowUnlockWorkerFrame(); }));
    });
    co_await NextFrame();
}

Routine LevelUpUIRoot::WhenUncovered(std::function<void()> show) {
    co_await Until([this] { return IsUncovered(); });
    show();
}

void LevelUpUIRoot::Close(LevelUpFrame& frame, Deferred request) {
    frame.Hide();
    Publish<ShowPlayerHeader>();
    // A window opened from the map leaves the gains to the map. Otherwise the header is asked to
    // animate them, from {0, 0} instead of the play button.
    if (!frame.IsFromMapRoot()) Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = true});
    request.Resolve();  // Last, since whoever waits may open the next window.
}

void LevelUpUIRoot::ShowUnlockPatronRewardFrame() {
    // With two patrons queued, the first call shows one, the first hide shows the other, and the
    // second hide finds the queue empty and resolves the request. An empty list resolves without a
    // window.
    if (_patronRewardList.empty()) return ReturnToMap(_unlockDeferred);
    TakeTheStage();
    _unlockFrame->Show(PatronDataController::Get().GetPatronDataForSaveKey(_patronRewardList.front()));
    _patronRewardList.pop_front();
}

void LevelUpUIRoot::HideUnlockPatronReward() {
    _unlockFrame->Hide();
    ShowUnlockPatronRewardFrame();
}

void LevelUpUIRoot::ShowUnlockWorkerFrame() {
    // Ids without worker data are dropped on the way: if the first of two has none, the second is
    // shown in the same call, and if neither has, the map returns at once.
    while (!_workerUnlockQueue.empty()) {
        const auto id = static_cast<WorkerId>(_workerUnlockQueue.front());
        _workerUnlockQueue.pop_front();
        if (const WorkerData* worker = WorkerDataController::Get().WorkerDataForWorkerId(id)) {
            TakeTheStage();
            return _workerFrame->Show(*worker);
        }
    }
    ReturnToMap(_workerDeferred);
}

void LevelUpUIRoot::HideUnlockWorker() {
    _workerFrame->Hide();
    ShowUnlockWorkerFrame();
}

}  // namespace Fizzwick2
