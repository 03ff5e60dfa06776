#pragma once

/// What an item is worth, by how far the player has upgraded the things that it is made of. A venue without a shop
/// answers 0 to everything.
namespace Fizzwick2::OrderCalculator {

/// Before the bonuses of workers.
int CalculatePrice(int venue, int orderValue);
/// The seconds of patience that serving it restores.
int CalculatePatience(int venue, int orderValue);
/// What an appetizer adds to the tip, in percent. 0 for anything else.
int CalculateTipBonus(int venue, int orderValue);

}  // namespace Fizzwick2::OrderCalculator
