#pragma once

#include "gamedata/patrons/PatronDataController.h"

namespace Fizzwick2 {

/// The count-up of a patron's bar by tokens that have been credited already. At the top level it stays full.
class TokenTally {
public:
    explicit TokenTally(const PatronDrawResult& award);

    int Level() const { return _info.patronLevel; }
    int Gain() const { return _gain; }
    /// From 0, before the award, to 1.
    PatronProgress At(float share) const;

private:
    PatronLevelInfo _info;
    int _gain;
};

}  // namespace Fizzwick2
