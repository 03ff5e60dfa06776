#pragma once

#include <deque>
#include <string>

#include "gamedata/patrons/PatronPartyData.h"

namespace Fizzwick2 {

/// The save keys that a draw works through, front first.
using PatronQueue = std::deque<std::string>;
using DiscoverablePatrons = OrderedMap<PatronRarity, PatronQueue>;

/// The front of a queue, which goes to the back, so that everybody has a turn before anybody has two.
std::string TakeTurn(PatronQueue& patrons);

namespace PartyDrawCalculator {

/// Turns a chance into a whole weight.
constexpr int PATRON_ODDS_SCALER = 10'000;

/// Draws one guest and moves the luck. A discovered patron joins the known ones, of whom there must be at least one.
PatronDrawResult DrawPatron(const PatronPartyData& party, DiscoverablePatrons& discoverable, PatronQueue& known,
                            int& luckFactor, float gachaMultiplier);

}  // namespace PartyDrawCalculator

}  // namespace Fizzwick2
