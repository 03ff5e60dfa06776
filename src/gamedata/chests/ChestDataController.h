#pragma once

#include "framework/services/DataController.h"
#include "gamedata/chests/ChestData.h"

namespace Fizzwick2 {

class ChestDataService;

/// Opens chests.
class ChestDataController : public ControllerOf<ChestDataController, ChestDataService> {
public:
    /// Null for a type that the table does not have.
    const ChestData* ChestDataForType(ChestType type) const;
    /// Draws a chest, credits it and saves.
    ChestDrawResult DrawChest(ChestType type);
    /// Draws and credits them all, and saves once: a save never holds only some of them.
    std::vector<ChestDrawResult> DrawChests(const std::vector<ChestType>& types);
    /// Credits and saves.
    void ClaimResult(const ChestDrawResult& result);
    /// Draws one from the player's stock, if there is one.
    void OpenChest(ChestType type);

private:
    ChestDrawResult Draw(ChestType type) const;
    static void Credit(const ChestDrawResult& result);
};

}  // namespace Fizzwick2
