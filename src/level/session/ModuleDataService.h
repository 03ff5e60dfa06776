#pragma once

#include "framework/Prelude.h"
#include "framework/services/DataService.h"
#include "gamedata/levels/LevelTypes.h"

namespace Fizzwick2 {

/// The limit of the level being played, and how near it is. See ModuleDataController.
class ModuleDataService : public Quillbyte::DataService {
public:
    Reactive<int> limitDisplay;
    Reactive<int> patronsLoaded;
    LevelLimitType limitType = LevelLimitType::Patrons;
    float timeLimit = 0;
    int spawnLimit = 0;
    bool isClassic = false;
    int patronsEntered = 0;

    REFLECT(ModuleDataService, DataService);
};

}  // namespace Fizzwick2
