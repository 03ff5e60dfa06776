#pragma once

#include <span>

/// Draws a position in a list of weights, each as often as its share of the sum; 0 when nothing has any weight.
namespace Common::WeightedRandomizer {

int Generate(std::span<const int> weights);
int Generate(std::span<const float> weights);

}  // namespace Common::WeightedRandomizer
