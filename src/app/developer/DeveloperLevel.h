#pragma once

#include <string>

namespace Fizzwick2 {

/// What --level asks for.
struct DeveloperLevel {
    // From 0.
    int venue = 0;
    int level = 0;
    /// Go to the map, as the player who is about to play that level.
    bool onMap = false;

    /// Reads "VENUE:NUMBER" or "map:VENUE:NUMBER", both from 1. Throws a sentence for anything else.
    static DeveloperLevel Parse(const std::string& text);
};

}  // namespace Fizzwick2
