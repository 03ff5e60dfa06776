/*
 * Feeds the same random samples to a Distribution and to a plain list, then holds the readings of
 * the first against the sorted second. Count and maximum must match the list exactly, the sum
 * nearly, and the percentiles within the class's own Precision. A second test reads a distribution
 * that was given nothing.
 */
#include "drive/Distribution.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Drive::Distribution;

/// A sorted list's element at that share of its length, as the percentiles are meant.
float Exact(std::vector<float> samples, float share) {
    std::ranges::sort(samples);
    // The cast rounds down to a rank: 20,001 samples at 0.5 give 0.5 * 20,000, the element at
    // 10,000. An empty list would make size() - 1 wrap round, so pass at least one sample.
    return samples[static_cast<std::size_t>(share * static_cast<float>(samples.size() - 1))];
}

struct Spread {
    const char* name;
    std::function<float(std::mt19937&)> draw;
};

TEST(DistributionTest, ReadsPercentilesWithinItsPrecisionAndTheMostExactly) {
    const std::vector<Spread> spreads = {
        {"a step's CPU, mostly short with a long tail",
         [](std::mt19937& random) { return std::lognormal_distribution<float>(-3.5f, 1.2f)(random); }},
        {"frames drawn, from a few to a hundred milliseconds",
         [](std::mt19937& random) { return std::uniform_real_distribution<float>(3, 120)(random); }},
        {"shares of a screen copied, half of them nothing",
         [](std::mt19937& random) { return random() % 2 ? 0.f : std::uniform_real_distribution<float>(0, 3)(random); }},
        {"a single value", [](std::mt19937&) { return 0.37f; }},
        {"a few far apart",
         [](std::mt19937& random) {
             return std::array{1e-3f, 2.f, 4e3f}[random() % 3];
         }},
    };
    for (const Spread& spread : spreads) {
        // A new generator with a fixed seed gives a spread the same samples on each run, wherever
        // it stands in the list.
        std::mt19937 random(7);
        std::vector<float> samples(20'001);
        Distribution distribution;
        for (float& sample : samples) distribution.Add(sample = spread.draw(random));

        EXPECT_EQ(distribution.Count(), std::ssize(samples)) << spread.name;
        EXPECT_EQ(distribution.Max(), std::ranges::max(samples)) << spread.name;
        EXPECT_NEAR(distribution.Sum(), std::accumulate(samples.begin(), samples.end(), 0.0), 1e-4 * distribution.Sum())
            << spread.name;
        for (const float share : {0.f, 0.1f, 0.5f, 0.9f, 0.99f, 0.999f, 1.f}) {
            const float exact = Exact(samples, share);
            // The tolerance is relative, so where the exact value is 0, as at 0.1 of the
            // half-empty shares, the reading must be 0 too.
            EXPECT_NEAR(distribution.Percentile(share), exact, Distribution::Precision * exact)
                << spread.name << ", at " << share;
        }
    }
}

TEST(DistributionTest, AnEmptyOneReadsNothing) {
    const Distribution distribution;
    EXPECT_EQ(distribution.Count(), 0);
    EXPECT_EQ(distribution.Percentile(0.5f), 0);
    EXPECT_EQ(distribution.Max(), 0);
}

}  // namespace
