/*
 * Rolls random orders as bit sets: a fish, or a drink of one or two colour layers with an optional
 * cork and ribbon.
 */
#include "stations/davezize/RandomOrderGenerator.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "framework/Prelude.h"
#include "framework/random/WeightedIndex.h"
#include "gamedata/Constants.h"

namespace Fizzwick2::RandomOrderGenerator {
namespace {

// The weights add up to 10, so 3 is true in 30% of calls.
bool TimesInTen(int times) {
    return Common::WeightedRandomizer::Generate(std::array{times, 10 - times}) == 0;
}

}  // namespace

using namespace Constants;

std::vector<int> GenerateRandomOrderSet() {
    std::vector<int> orders(TimesInTen(3) ? 2 : 1);
    std::ranges::generate(orders, GenerateRandomOrder);
    return orders;
}

int GenerateRandomOrder() {
    if (TimesInTen(3)) return FISH;
    int order = GenerateRandomDrinkLayer();
    if (TimesInTen(2)) order |= GenerateRandomDrinkLayer() << SECOND_LAYER_SHIFT;
    if (TimesInTen(4)) order |= CORK;
    if (TimesInTen(4)) order |= RIBBON;
    return order;
}

int GenerateRandomDrinkLayer() {
    // One pick has a chance of 50%, two 30% and three 20%. Picks may repeat and fall on the same
    // bit, so three picks can still give one colour.
    const int picks = TimesInTen(5) ? 1 : TimesInTen(6) ? 2 : 3;
    int colors = 0;
    for (int pick = 0; pick < picks; ++pick) colors |= RED << Random::Range(0, 3);
    return colors;
}

}  // namespace Fizzwick2::RandomOrderGenerator
