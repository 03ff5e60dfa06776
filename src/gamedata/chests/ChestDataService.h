#pragma once

#include "framework/services/DataService.h"
#include "gamedata/chests/ChestData.h"

namespace Fizzwick2 {

/// Holds the table of chests.
class ChestDataService : public DataService {
    friend class ChestDataController;

    Asset<ChestDataList> _chestList;

    REFLECT(ChestDataService, DataService, _chestList);
};

}  // namespace Fizzwick2
