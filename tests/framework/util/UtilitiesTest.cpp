/*
 * Pins down the results of small text, number, physics and collection helpers, with most inputs
 * chosen at an edge. Several helpers do nearly the same job by different rules, so they cannot be
 * swapped for one another. Each test stands alone and shares no state.
 */
#include <gtest/gtest.h>

#include "framework/motion/PhysicsUtility.h"
#include "framework/util/DecimalExtension.h"
#include "framework/util/GenericUtils.h"
#include "framework/util/ListDictionary.h"
#include "framework/util/SmallList.h"
#include "framework/util/StringUtils.h"

namespace Quillbyte {
namespace {

TEST(UtilitiesTest, NamesAreSplitAndJoined) {
    // A run of capitals stays together, and its last letter goes to the next word when small
    // letters follow: "XML" and "Parser".
    EXPECT_EQ(StringUtils::CamelCaseToSpaces("SimpleXMLParser"), "Simple XML Parser");
    EXPECT_EQ(StringUtils::CamelCaseToSpaces("XMLParser"), "XML Parser");
    EXPECT_EQ(StringUtils::CamelCaseToSpaces("Level10"), "Level 10");
    EXPECT_EQ(StringUtils::CamelCaseToSpaces(""), "");
    // Only the first letter of each word is raised and the rest is kept, so "NAME" does not become
    // "Name".
    EXPECT_EQ(StringHelper::ToTitleCaseVariable(" helloWorld my NAME "), "HelloWorldMyNAME");
    // Unlike CamelCaseToSpaces, this one splits before every capital.
    EXPECT_EQ(GenericUtils::PascalCaseSplitter("GoldABC"), "Gold A B C");
}

TEST(UtilitiesTest, NumbersAreGrouped) {
    EXPECT_EQ(GenericUtils::GetFormattedNumber(1234567), "1,234,567");
    EXPECT_EQ(GenericUtils::GetFormattedNumber(-999), "-999");
    EXPECT_EQ(GenericUtils::GetFormattedNumber(-1234.5f), "-1,234.5");
}

TEST(UtilitiesTest, PricesAreWrittenAsInTheirCurrencysHome) {
    // The currency code is accepted in small letters too. An unknown code still gives a number,
    // but without grouping.
    EXPECT_EQ(DecimalExtension::FormatCurrency(1234.99, "usd"), "1,234.99");
    EXPECT_EQ(DecimalExtension::FormatCurrency(1234.99, "BRL"), "1.234,99");
    EXPECT_TRUE(DecimalExtension::FormatCurrency(1234.99, "XYZ").starts_with("1234"));
}

TEST(UtilitiesTest, MapClampsAndTakesReversedRanges) {
    EXPECT_FLOAT_EQ(GenericUtils::Map(2, 10, 0, 100, 200), 180);
    EXPECT_FLOAT_EQ(GenericUtils::Map(20, 0, 10, 100, 200), 200);
}

TEST(UtilitiesTest, AnUndampedTrajectoryMatchesSteppingTheBody) {
    const glm::vec3 gravity(0, -10, 0);
    glm::vec3 position(1, 2, 0);
    glm::vec3 velocity(3, 8, 0);
    const glm::vec3 predicted = PhysicsUtility::GetTrajectoryPoint(position, velocity, gravity, 0, 12, 0.1f, 0);
    for (int step = 0; step < 12; ++step) {
        // Velocity changes before position, and the prediction has to follow that order. After 12
        // steps y is 2 + 9.6 - 0.1 * 78 / 10 * 10 = 3.8, whereas the continuous formula would give
        // 4.4.
        velocity = PhysicsUtility::ApplyGravity(velocity, gravity, 0.1f);
        position += velocity * 0.1f;
    }
    EXPECT_NEAR(glm::distance(predicted, position), 0, 1e-4);
}

TEST(UtilitiesTest, SmallCollectionsSurviveBeingEmptied) {
    SmallList<int> list;
    list.Add(1);
    list.AddStart(2);
    // A value that is not found, like an empty list, yields the default 0, so callers cannot tell
    // it from a stored 0.
    EXPECT_EQ(list.Remove(7), 0);
    EXPECT_EQ(list.RemoveEnd(), 1);
    EXPECT_EQ(list.RemoveStart(), 2);
    EXPECT_EQ(list.RemoveEnd(), 0);

    ListDictionary<char, int> lists;
    lists.Add('a', 1);
    lists.Add('a', 1);
    // Equal values are kept separately and removed one at a time; the key disappears with its last
    // value.
    lists.Remove('a', 1);
    EXPECT_TRUE(lists.Contains('a'));
    lists.Remove('a', 1);
    EXPECT_FALSE(lists.Contains('a'));
}

}  // namespace
}  // namespace Quillbyte
