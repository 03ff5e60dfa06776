#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Fizzwick2 {

struct WorkerData;

/// Run the login-bonus check and its screen.
struct CheckLoginBonus {
    Engine::Deferred deferred;
};

/// Show the player level-up.
struct ShowPlayerLevelUp {
    Engine::Deferred deferred;
    int prevLevel = 0;
    int newLevel = 0;
    bool fromMapRoot = false;
};

/// Show a venue level-up.
struct ShowVenueLevelUp {
    Engine::Deferred deferred;
    int venueID = 0;
    int prevLevel = 0;
    int newLevel = 0;
    bool fromMapRoot = false;
};

/// Show the patrons won.
struct ShowPatronReward {
    Engine::Deferred deferred;
    std::vector<std::string> rewardList;
};

/// Show the workers unlocked.
struct ShowWorkerUnlock {
    Engine::Deferred deferred;
    std::vector<int> workerQueue;
};

/// Show a worker level-up.
struct ShowWorkerLevelUp {
    Engine::Deferred deferred;
    const WorkerData* workerData = nullptr;
};

/// Ask for a review.
struct ShowReviewGame {
    Engine::Deferred deferred;
};

}  // namespace Fizzwick2
