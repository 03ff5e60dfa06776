#pragma once

#include "engine/core/Event.h"
#include "framework/Prelude.h"
#include "framework/services/DataController.h"
#include "gamedata/levels/LevelTypes.h"

namespace Fizzwick2 {

class ModuleDataService;

/// Counts the level being played towards its limit of time or patrons.
class ModuleDataController : public Quillbyte::ControllerOf<ModuleDataController, ModuleDataService> {
public:
    /// The number beside the limit's icon: seconds left, patrons still to come, or in endless play seconds so far.
    const Reactive<int>& LimitDisplay() const;
    /// Patrons who were given a seat. Each counts as entered a little later, once their figure has loaded.
    const Reactive<int>& PatronsLoaded() const;
    int PatronsEntered() const;

    LevelLimitType LimitType() const;
    float TimeLimit() const;
    int SpawnLimit() const;

    /// Begins a level.
    void SetLimits(LevelLimitType limitType, float timeLimit, int spawnLimit, bool isClassic);
    /// Takes the seconds played, and sounds the countdown.
    void SetTimer(float secondsPlayed);
    void AddPatronsLoaded();
    void AddPatronsEntered();

    /// Never true in classic play.
    bool AllPatronsSpawned() const;
    /// False once a level that is limited by patrons has given a seat to its last.
    bool AdmitsMorePatrons() const;
};

}  // namespace Fizzwick2
