#pragma once

#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"
#include "screens/market/MarketSignals.h"

namespace Fizzwick2 {

/// What the market is loaded with.
struct MarketUISceneData : ISceneData {
    explicit MarketUISceneData(MarketTabs tab) : tabToShow(tab) {}

    MarketTabs tabToShow;
};

}  // namespace Fizzwick2
