#pragma once

#include <string>
#include <vector>

#include "gamedata/levels/LevelTypes.h"

namespace Fizzwick2 {

struct PatronData;

/// Draws who comes in next, from the patrons whom the player knew and did not know when it was made.
class PatronPicker {
public:
    using Patrons = std::vector<const PatronData*>;

    PatronPicker();

    /// Someone of that kind who is not present yet. Failing that it settles for someone known, a twin at the last.
    const PatronData& GetPatronDataForType(PatronEventType type, const Patrons& present) const;

private:
    Patrons _unlocked;
    Patrons _locked;
    Patrons _all;
};

}  // namespace Fizzwick2
