/*
 * Counts values in bins that each reach 1% further than the last, so percentiles come from a fixed
 * amount of memory without keeping the values.
 */
#include "drive/Distribution.h"

#include <algorithm>
#include <cmath>

namespace Drive {
namespace {

constexpr double Lowest = 1e-6;
constexpr double Step = 1.01;

}  // namespace

void Distribution::Add(float value) {
    if (std::isnan(value)) value = 0;
    // What lies past the last bin is counted in it.
    const double steps = value >= Lowest ? std::log(value / Lowest) / std::log(Step) : -1;
    // Bin 0 takes whatever is below 1e-6. A value of 2e-6 lies 69.66 steps above that and goes
    // into bin 70.
    ++_bins[static_cast<std::size_t>(1 + std::clamp(steps, -1.0, Bins - 2.0))];
    _min = _count == 0 ? value : std::min(_min, value);
    _max = _count == 0 ? value : std::max(_max, value);
    ++_count;
    _sum += value;
}

float Distribution::Percentile(float share) const {
    if (_count == 0) return 0;
    const auto rank = static_cast<std::int64_t>(share * static_cast<float>(_count - 1));
    std::int64_t below = 0;
    int bin = 0;
    while (below + _bins[bin] <= rank) below += _bins[bin++];
    const double middle = bin == 0 ? 0 : Lowest * std::pow(Step, bin - 0.5);
    // The middle of a bin can lie outside the values really seen, as when there is only one.
    return std::clamp(static_cast<float>(middle), _min, _max);
}

}  // namespace Drive
