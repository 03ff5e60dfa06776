#pragma once

#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"

namespace Fizzwick2 {

/// What the summon screen is loaded with.
struct WorkerSummonUISceneData : ISceneData {
    WorkerSummonUISceneData(int venue, int level, std::vector<std::string> selected)
        : venueID(venue), levelIndex(level), workers(std::move(selected)) {}

    int venueID;
    int levelIndex;
    std::vector<std::string> workers;  ///< The save keys of those who start selected.
};

}  // namespace Fizzwick2
