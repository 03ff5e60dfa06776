/*
 * Checks the text's form with a pattern, then its range against the game's constants; failing
 * either leads to the same throw.
 */
#include "app/developer/DeveloperLevel.h"

#include <regex>
#include <stdexcept>

#include "gamedata/Constants.h"

namespace Fizzwick2 {

DeveloperLevel DeveloperLevel::Parse(const std::string& text) {
    constexpr int Venues = Constants::MAX_VENUE_UNLOCKED + 1;
    constexpr int Modes = 2;
    constexpr int Levels = Constants::LEVEL_COUNT_PER_VENUE + Constants::CHALLENGE_COUNT_PER_VENUE + Modes;

    // At most two digits reach std::stoi, so it cannot overflow. "map:2:10" is read as venue 1,
    // level 9, onMap true.
    if (std::smatch parts; std::regex_match(text, parts, std::regex("(map:)?([1-9]):([1-9][0-9]?)"))) {
        const DeveloperLevel asked{std::stoi(parts[2]) - 1, std::stoi(parts[3]) - 1, parts[1].matched};
        if (asked.venue < Venues && asked.level < Levels) return asked;
    }
    throw std::invalid_argument(fmt::format(
        "There is no level '{}'. Write VENUE:NUMBER or map:VENUE:NUMBER, from 1:1 to {}:{}.", text, Venues, Levels));
}

}  // namespace Fizzwick2
