#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Engine {

/// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 1) : _bits(seed) {}

    /// In [min, max); `min` when the two are equal.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 _bits;
};

/// The game's one generator, seeded when a run starts.
namespace Random {

void Seed(std::uint32_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace Engine
