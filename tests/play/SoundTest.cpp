// The game's whole mix, as a loudspeaker would be given it.

#include "support/GameTest.h"

namespace Testing {
namespace {

/// A level in which music, voices and effects pile up, and a seed on which they pile up highest.
struct BusyLevel {
    std::string venue;
    std::string level;
    std::uint32_t seed;
};

void PrintTo(const BusyLevel& busy, std::ostream* out) {
    *out << busy.venue;
}

class Mix : public GameTest, public testing::WithParamInterface<BusyLevel> {};

TEST_P(Mix, HoweverManySoundsOverlapTheMixStaysBelowFullScale) {
    const BusyLevel& busy = GetParam();
    LaunchAt(busy.level, {.launch = {.seed = busy.seed}, .sound = true});
    const Drive::Json heard = Play("autoplay 3 80; sound");
    EXPECT_GT(heard["peak"], 0.25) << "the level is heard";
    EXPECT_LT(heard["peak"], 1) << "at " << heard["peak_at"] << " s";
}

INSTANTIATE_TEST_SUITE_P(Venues, Mix,
                         testing::Values(BusyLevel{"Davezize", "1:30", 1}, BusyLevel{"Radorodu", "2:3", 8}),
                         [](const auto& info) { return info.param.venue; });

}  // namespace
}  // namespace Testing
