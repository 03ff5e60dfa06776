/*
 * Tests weighted draws and shuffles, partly exactly and partly by counting many random results.
 * Exact checks walk through every value of the total weight or compare the whole set of orders
 * seen. The shares are measured after a fixed seed, so they come out the same on each run.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/random/Shuffle.h"
#include "framework/random/WeightedIndex.h"
#include "framework/random/WeightedRandomizer.h"

namespace Quillbyte {
namespace {

TEST(WeightedRandomizerTest, OptionsKeepTheirFirstPlaceAndAddUpTheirWeights) {
    WeightedRandomizer<char> draw;
    draw.AddOption('n', 0);
    EXPECT_EQ(draw.GetOne(), '\0');
    draw.AddOption('z', 1);
    draw.AddOption('a', 3);
    draw.AddOption('z', 1);

    std::string drawn;
    // The weights 0, 1 + 1 and 3 give values 0 to 4: two for z, which keeps its place before a,
    // three for a and none for n.
    for (int value = 0; value < draw.TotalWeight(); ++value) drawn += draw.OptionAt(value);
    EXPECT_EQ(drawn, "zzaaa");
}

template <class Weight>
double ShareOf(int index, const std::vector<Weight>& weights) {
    constexpr int Draws = 4000;
    int hits = 0;
    for (int draw = 0; draw < Draws; ++draw) hits += Common::WeightedRandomizer::Generate(weights) == index;
    return static_cast<double>(hits) / Draws;
}

TEST(WeightedRandomizerTest, AnIndexComesAsOftenAsItsShareOfTheWeight) {
    Engine::Random::Seed(1);
    EXPECT_EQ(ShareOf<int>(1, {0, 5, 0}), 1);
    // With no weight to share out, or no entries at all, the index falls back to 0.
    EXPECT_EQ(ShareOf<int>(0, {0, 0}), 1);
    EXPECT_EQ(ShareOf<int>(0, {}), 1);
    // Expected is 3 / (1 + 0 + 3) = 0.75. Over 4000 draws the standard deviation is about 0.007,
    // so 0.03 leaves more than four of them.
    EXPECT_NEAR(ShareOf<int>(2, {1, 0, 3}), 0.75, 0.03);
    EXPECT_NEAR(ShareOf<float>(2, {0.1f, 0, 0.3f}), 0.75, 0.03);
}

std::set<std::string> OrdersOf(void (*shuffle)(std::string&)) {
    std::set<std::string> orders;
    // With six equally likely orders, missing one in 500 rounds is practically impossible.
    for (int round = 0; round < 500; ++round) {
        std::string list = "abc";
        shuffle(list);
        orders.insert(list);
    }
    return orders;
}

TEST(ShuffleTest, TwoReachEveryOrderAndOneMovesEveryElement) {
    EXPECT_EQ(OrdersOf(Shuffle::DoShuffle).size(), 6u);
    EXPECT_EQ(OrdersOf(Extensions::Shuffle).size(), 6u);
    // Of the six orders of three letters, just these two leave no letter in its old place.
    EXPECT_EQ(OrdersOf(GenericUtils::Shuffle), (std::set<std::string>{"bca", "cab"}));
}

}  // namespace
}  // namespace Quillbyte
