#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The sorting orders that a level is stacked by. Each thing places its renderers relative to its group.
enum class SortingOrderGroup {
    PatronWalkLane1 = 10,
    PatronsAtBar = 100,
    PatronEffects = 120,
    PatronTable = 140,
    Pump = 150,
    Tub = 200,
    Trash = 220,
    Pedestal = 250,
    Grill = 260,
    Fish = 280,
    Dragon = 300,
    Shelf = 350,
    CorkBin = 400,
    RibbonBin = 450,
    BerryBin = 500,
    /// A flask in the first place of its table. Each place further along is a step lower, so that a flask draws over
    /// its neighbour's handle.
    SingleBottle = 590,
    DoubleBottle = 640,
    OrderBubbles = 800,
    Tooltips = 850,
    Tutorial = 900,
    Draggables = 950,
};
REFLECT_ENUM(SortingOrderGroup, PatronWalkLane1, PatronsAtBar, PatronEffects, PatronTable, Pump, Tub, Trash, Pedestal,
             Grill, Fish, Dragon, Shelf, CorkBin, RibbonBin, BerryBin, SingleBottle, DoubleBottle, OrderBubbles,
             Tooltips, Tutorial, Draggables);

constexpr int SortingOrderOf(SortingOrderGroup group, int offset = 0) {
    return static_cast<int>(group) + offset;
}

}  // namespace Fizzwick2
