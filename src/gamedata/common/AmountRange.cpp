/*
 * Draws whole amounts from a range and reads one from a table, refusing negative or reversed ends.
 */
#include "gamedata/common/AmountRange.h"

#include <vector>

#include "engine/core/Random.h"

namespace Fizzwick2 {

int AmountRange::Draw() const {
    // The upper bound is excluded, hence the + 1: [2, 5] calls Range(2, 6) and yields 2 to 5.
    return Random::Range(least, most + 1);
}

AmountRange AmountRange::FromNode(const Node& node) {
    const auto ends = Read<std::vector<int>>(node);
    if (ends.size() != 2 || ends[0] < 0 || ends[0] > ends[1]) node.Fail("a range is written [least, most]");
    return {ends[0], ends[1]};
}

}  // namespace Fizzwick2
