#pragma once

#include <optional>
#include <string_view>

#include "framework/Prelude.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

/// An order value as tables write it: ingredients joined by `+`, with `/` before the upper layer of a double flask.
/// For example `red+cork`, `purple/yellow+ribbon`, `fish`, `scroll+guts`, `ice+raging` or `any`.
struct Order {
    int value = 0;

    /// Nothing for an unknown or repeated ingredient.
    static std::optional<int> Parse(std::string_view text);
    static Order FromNode(const Node& node);
};

/// Whether the stations of a venue, all open, can put an order together.
bool CanBeMade(VenueEnum venue, int orderValue);
/// The index of the first level of a venue in which everything that an order needs is open.
int FirstLevelOffering(VenueEnum venue, int orderValue);

/// A station opens once the level with this index has a star.
namespace UnlockLevelIndex {

constexpr int CorkBin = 8;
constexpr int RibbonBin = 12;
constexpr int BerryBin = 12;
constexpr int DoubleShelf = 18;

constexpr int IceStoneTable = 0;
constexpr int RagingCarver = 0;
constexpr int FireStoneTable = 2;
constexpr int LastingCarver = 5;
constexpr int YellowSquid = 9;
constexpr int EarthStoneTable = 13;
constexpr int CoconutBin = 16;
constexpr int EchoingCarver = 20;

}  // namespace UnlockLevelIndex

}  // namespace Fizzwick2
