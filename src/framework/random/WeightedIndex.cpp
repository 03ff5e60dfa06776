/*
 * Draws a number within the sum of the weights, then walks the running total up to it.
 */
#include "framework/random/WeightedIndex.h"

#include <functional>
#include <numeric>

#include "engine/core/Random.h"

namespace Common::WeightedRandomizer {

namespace {

template <class Weight>
int Draw(std::span<const Weight> weights, auto reaches) {
    const Weight drawn = Engine::Random::Range(Weight{}, std::accumulate(weights.begin(), weights.end(), Weight{}));
    Weight total{};
    for (int index = 0; index < std::ssize(weights); ++index) {
        total += weights[index];
        // Whole weights 2, 0 and 3 give totals 2, 2 and 5: drawing 1 picks index 0, drawing 2
        // picks index 2, and index 1 is never picked.
        if (reaches(total, drawn)) return index;
    }
    return 0;
}

}  // namespace

int Generate(std::span<const int> weights) {
    return Draw(weights, std::greater{});
}

int Generate(std::span<const float> weights) {
    return Draw(weights, std::greater_equal{});  // Unlike a whole number, the float drawn may be the sum itself.
}

}  // namespace Common::WeightedRandomizer
