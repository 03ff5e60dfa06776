/*
 * Launches the game at a chosen moment and holds it until the save is initialized and the trusted
 * time has been fetched, so tests can call the data controllers directly. Time then moves through
 * the driver, and a reload goes through a save, a restart and the same wait. The tests share the
 * controllers' state, which is why each begins with its own launch.
 */
#pragma once

#include "gamedata/chests/ChestDataController.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"

namespace Fizzwick2 {

/// The real services over the real tables, with a new save and the trusted clock running.
class GameDataTest : public Testing::GameTest {
protected:
    void SetUp() override { Begin(Drive::Options{}.startTime); }

    // A local time is converted to UTC here, so a derived SetUp can name the hour that its own
    // zone shows.
    void Begin(DateTime time) {
        Launch({.startTime = time.ToUniversalTime()});
        WaitForClock();
    }
    void WaitForClock() {
        const auto isRunning = [] {
            return PlayerDataController::Get().IsInitialized() && TimeCheatPreventionController::Get().IsTimeFetched();
        };
        Play("loaded");
        ASSERT_TRUE(_driver->WaitUntil(isRunning, 30));
    }
    /// Writes the save as it is and starts the game again from it.
    void Reload() {
        _player.Save(SaveDataType::AlwaysLocal);
        _driver->Restart();
        WaitForClock();
    }
    void PassHours(double hours) { _driver->PassTime(TimeSpan::FromHours(hours)); }
    void CompleteLevels(int count) {
        for (int level = 0; level < count; ++level) _venues.SetLevelStars(0, level, 1);
    }

    // These references are bound when the fixture is constructed, before SetUp launches the game,
    // and are used again after a restart, so the controllers must stay at the same address
    // throughout.
    PlayerDataController& _player = PlayerDataController::Get();
    VenueDataController& _venues = VenueDataController::Get();
    StatsDataController& _stats = StatsDataController::Get();
    PatronDataController& _patrons = PatronDataController::Get();
    WorkerDataController& _workers = WorkerDataController::Get();
    ChestDataController& _chests = ChestDataController::Get();
};

}  // namespace Fizzwick2
