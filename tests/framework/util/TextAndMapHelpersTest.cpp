/*
 * Checks the splitting of capitalised words and a map that travels as separate lists of keys and
 * values.
 */
#include <gmock/gmock.h>

#include "framework/util/SplitCapitalString.h"
#include "framework/util/Texter.h"

namespace Common {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(SplitCapitalStringTest, KeepsOnlyCapitalisedWords) {
    // A word is a capital followed by small letters, so "BAZ9" is dropped and not split up.
    EXPECT_EQ(SplitCapitalString::Split("FooBarBAZ9"), "Foo Bar");
    EXPECT_EQ(SplitCapitalString::Split("no_capitals"), "");
}

TEST(TexterTest, ComesBackFromItsListsUnlessTheyAreDamaged) {
    TexterExt written, read;
    written[7] = 3;
    written[1] = 4;
    written.PreSerialization();
    read.k = written.k;
    read.v = written.v;
    read.PostDeserialization();
    // Key 7 comes before key 1: the order of insertion survives, not the order of the keys.
    EXPECT_THAT(std::vector(read.begin(), read.end()), ElementsAre(Pair(7, 3), Pair(1, 4)));
    EXPECT_TRUE(read.k.empty() && read.v.empty());

    // Two keys without values cannot be paired. The failed call also leaves none of the earlier
    // entries behind.
    read.k = {1, 1};
    EXPECT_THROW(read.PostDeserialization(), std::runtime_error);
    EXPECT_TRUE(read.empty());
    read.v = {5, 6};
    EXPECT_THROW(read.PostDeserialization(), std::runtime_error);
}

}  // namespace
}  // namespace Common
