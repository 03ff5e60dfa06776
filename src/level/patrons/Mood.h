#pragma once

#include "gamedata/Constants.h"
#include "gamedata/patrons/PatronTypes.h"

namespace Fizzwick2 {

/// How a patron feels with that share of their patience left.
constexpr PatronHappiness MoodFor(float patienceRatio) {
    if (patienceRatio > Constants::HAPPY_MINIMUM) return PatronHappiness::Happy;
    return patienceRatio > Constants::BORED_MINIMUM ? PatronHappiness::Bored : PatronHappiness::Angry;
}

}  // namespace Fizzwick2
