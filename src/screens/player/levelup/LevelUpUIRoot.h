#pragma once

#include <deque>
#include <functional>

#include "framework/scenes/UIRoot.h"
#include "screens/collection/patrons/PatronUnlockFrame.h"
#include "screens/collection/workers/WorkerUnlockFrame.h"
#include "screens/player/levelup/LevelUpFrames.h"

namespace Fizzwick2 {

/// Shows the map's celebrations on request: a player or venue level, new patrons and new workers. A request's
/// deferred resolves when the player has closed the last of its windows.
class LevelUpUIRoot : public UIRoot {
public:
    void HidePlayerLevelUp() { Close(*_playerLevelUp, _playerDeferred); }
    void HideVenueLevelUp() { Close(*_venueLevelUp, _venueDeferred); }
    /// These go on to the next in their queue.
    void HideUnlockPatronReward();
    void HideUnlockWorker();

private:
    Routine InitializeRoutine() override;
    void Close(LevelUpFrame& frame, Deferred request);
    /// A celebration that arrives while the player has a screen open over the map waits until it has closed, rather
    /// than come up underneath it.
    Routine WhenUncovered(std::function<void()> show);
    void ShowUnlockPatronRewardFrame();
    void ShowUnlockWorkerFrame();

    Ref<PlayerLevelUpFrame> _playerLevelUp;
    Ref<VenueLevelUpFrame> _venueLevelUp;
    Ref<PatronUnlockFrame> _unlockFrame;
    Ref<WorkerUnlockFrame> _workerFrame;
    Deferred _playerDeferred;
    Deferred _venueDeferred;
    Deferred _unlockDeferred;
    Deferred _workerDeferred;
    std::deque<std::string> _patronRewardList;
    std::deque<int> _workerUnlockQueue;

    REFLECT(LevelUpUIRoot, UIRoot, _playerLevelUp, _venueLevelUp, _unlockFrame, _workerFrame, HidePlayerLevelUp,
            HideVenueLevelUp, HideUnlockPatronReward, HideUnlockWorker);
};

}  // namespace Fizzwick2
