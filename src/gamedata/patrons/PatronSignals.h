/*
 * Messages naming the patron whose tokens or level have just changed.
 */
#pragma once

#include <string>

namespace Fizzwick2 {

struct UpdatePatronTokens {
    std::string saveKey;
};

struct UpdatePatronLevel {
    std::string saveKey;
};

}  // namespace Fizzwick2
