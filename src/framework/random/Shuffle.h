#pragma once

#include <iterator>
#include <random>
#include <utility>

#include "engine/core/Random.h"

namespace Quillbyte {

namespace Shuffle {

/// Puts a list in any order with equal chance, drawing from the game's generator.
void DoShuffle(auto& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Engine::Random::Range(i, count)]);
}

}  // namespace Shuffle

namespace GenericUtils {

/// Shuffles so that no element stays where it was, drawing from the game's generator.
void Shuffle(auto& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::swap(list[i], list[Engine::Random::Range(0, i)]);
    }
}

}  // namespace GenericUtils

namespace ThreadSafeRandom {

/// A generator for the calling thread alone, seeded from the clock. Its draws are not repeatable.
std::mt19937& ThisThreadsRandom();

}  // namespace ThreadSafeRandom

namespace Extensions {

/// Puts a list in any order with equal chance. Safe on any thread, since it leaves the game's generator alone.
void Shuffle(auto& list) {
    for (std::size_t n = std::size(list); n > 1; --n) {
        std::uniform_int_distribution<std::size_t> partner(0, n - 1);
        std::swap(list[partner(ThreadSafeRandom::ThisThreadsRandom())], list[n - 1]);
    }
}

}  // namespace Extensions

}  // namespace Quillbyte
