#pragma once

#include <vector>

/// Makes up orders for the potion shop, whatever the player has unlocked.
namespace Fizzwick2::RandomOrderGenerator {

/// One order, or less often two.
std::vector<int> GenerateRandomOrderSet();
int GenerateRandomOrder();
/// The colour bits of one layer.
int GenerateRandomDrinkLayer();

}  // namespace Fizzwick2::RandomOrderGenerator
