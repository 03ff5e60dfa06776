/*
 * Replays tokens that are already credited, by asking for the progress with the uncounted ones
 * taken off again.
 */
#include "screens/collection/patrons/TokenTally.h"

namespace Fizzwick2 {

TokenTally::TokenTally(const PatronDrawResult& award)
    : _info(PatronDataController::Get().GetPatronLevelInfo(award.key)),
      _gain(std::min<int>(award.tokens, _info.patronTokenCount)) {}

PatronProgress TokenTally::At(float share) const {
    const auto lacking = [&](int tokens) { return PatronDataController::Get().GetPatronProgress(_info, -tokens); };
    // Whole tokens only: a gain of 10 at share 0.25 counts 2 and leaves 8 lacking.
    const int counted = FloorToInt(static_cast<float>(_gain) * share);
    return {Lerp(lacking(_gain).progress, lacking(0).progress, share), lacking(_gain - counted).text};
}

}  // namespace Fizzwick2
