#pragma once

#include <algorithm>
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
    /// Null if no one known can come.
    const PatronData* GetPatronDataForType(PatronEventType type, const Patrons& present) const;
    /// The one wanted, or someone known in their place if they cannot come.
    const PatronData* StandInFor(const PatronData& wanted, const Patrons& present) const;
    /// One whose figure cannot be had comes no more.
    void LeaveOut(const PatronData& patron);
    bool IsLeftOut(const PatronData& patron) const { return std::ranges::find(_leftOut, &patron) != _leftOut.end(); }

private:
    Patrons _unlocked;
    Patrons _locked;
    Patrons _all;
    Patrons _leftOut;
};

}  // namespace Fizzwick2
