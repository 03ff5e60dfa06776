/*
 * Scales raw 32-bit numbers to ranges, both for separate streams and for the one shared by the
 * functions in Random.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace Engine {
namespace {

RandomStream shared;

}  // namespace

// The standard's distributions differ between libraries, so the bits are scaled here.
int RandomStream::Range(int min, int max) {
    // Widened first, since max - min can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    // Keeps the upper half of a 64-bit product: in Range(0, 6), bits of 2^31 give 6 * 2^31 >> 32 =
    // 3.
    const std::uint64_t offset = std::uint64_t{_bits()} * static_cast<std::uint64_t>(std::abs(span)) >> 32;
    // Reversed bounds count down from min: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, so both ends can be reached.
    constexpr std::uint32_t Steps = (1 << 24) - 1;
    const float value = min + (max - min) * (static_cast<float>(_bits() & Steps) / Steps);
    // Rounding could step past an end, and the bounds may come reversed.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

void Random::Seed(std::uint32_t seed) {
    shared = RandomStream(seed);
}
int Random::Range(int min, int max) {
    return shared.Range(min, max);
}
float Random::Range(float min, float max) {
    return shared.Range(min, max);
}
float Random::Value() {
    return shared.Value();
}

}  // namespace Engine
