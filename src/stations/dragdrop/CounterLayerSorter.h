#pragma once

/// The sorting orders of the two halves of whoever is at a seat or in a lane.
namespace Fizzwick2::CounterLayerSorter {

struct Layers {
    int front = 0;
    int back = 0;
};

constexpr int WALKIN_START_LAYER = 100;
constexpr int WALKOUT_START_LAYER = 110;
/// The counter is drawn between these.
constexpr Layers FirstSeat{.front = 142, .back = 135};

constexpr Layers GetTableLayers(int counterPosition) {
    return {FirstSeat.front + counterPosition, FirstSeat.back + counterPosition};
}
constexpr Layers GetWalkinLayers(int counterPosition) {
    return {WALKIN_START_LAYER + 2 * counterPosition + 1, WALKIN_START_LAYER + 2 * counterPosition};
}
constexpr Layers GetWalkoutLayers(int counterPosition) {
    return {WALKOUT_START_LAYER + 2 * counterPosition + 1, WALKOUT_START_LAYER + 2 * counterPosition};
}

}  // namespace Fizzwick2::CounterLayerSorter
