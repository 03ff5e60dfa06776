#pragma once

#include <array>
#include <cstdint>

namespace Drive {

/// Keeps the spread of many positive measurements in the same few kilobytes however many there are: each is counted in
/// a bin a hundredth wider than the one below it, from a millionth up to a million. A percentile is read as the middle
/// of its bin, within half a per cent of the measurement there; the least and the most are kept exactly, and a
/// measurement below the lowest bin, or not a number, counts as nothing.
class Distribution {
public:
    void Add(float value);

    std::int64_t Count() const { return _count; }
    double Sum() const { return _sum; }
    float Max() const { return _count > 0 ? _max : 0; }
    /// The measurement that a share of the others lie below, as a sorted list's element at that share of its length.
    float Percentile(float share) const;

    /// How far a percentile read may lie from the measurement itself, as a share of it.
    static constexpr float Precision = 0.005f;

private:
    static constexpr int Bins = 2780;  // Of 1.01 each, from 1e-6 to past 1e6.

    std::array<std::uint32_t, Bins> _bins{};  // The first for nothing and what lies below the others.
    std::int64_t _count = 0;
    double _sum = 0;
    float _min = 0, _max = 0;
};

}  // namespace Drive
