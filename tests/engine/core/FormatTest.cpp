/*
 * Compares Format and ToText with the exact text expected for numbers, time spans and faulty
 * patterns.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Format, FillsPlacesInAnyOrder) {
    // Doubled braces give one brace, so three in a row are a brace followed by a place. A uint8_t
    // is written as a number and not as the letter A.
    EXPECT_EQ(Format("{1} of {0:00}, {{{2}}} {3}", 7, std::string("one"), uint8_t{65}, true), "one of 07, {65} True");
    EXPECT_EQ(Format("{0}:{1:mm}:{1:ss}", 26, TimeSpan(26, 3, 9)), "26:03:09");
}

TEST(Format, NumbersRoundAsTheyRead) {
    // Halves round away from zero, so 2.5 becomes 03. A value that rounds to zero loses its sign,
    // and INT64_MIN is included because its positive counterpart does not fit in 64 bits.
    const struct {
        FormatArgument value;
        const char* format;
        const char* text;
    } cases[] = {{3.0f, "", "3"},
                 {0.1f * 3, "", "0.3"},
                 {64000000.0f, "", "64000000"},
                 {-2.5, "", "-2.5"},
                 {0.15f, "0.#", "0.2"},
                 {9.96f, "0.#", "10"},
                 {-0.04f, "0.#", "0"},
                 {2.5f, "00", "03"},
                 {4, "0.00", "4.00"},
                 {-1234567, "N0", "-1,234,567"},
                 {1234.5, "N", "1,234.50"},
                 {123, "#,0", "123"},
                 {INT64_MIN, "D", "-9223372036854775808"}};
    for (const auto& [value, format, text] : cases) EXPECT_EQ(ToText(value, format), text) << format;
}

TEST(Format, ABadPatternIsShownAsItStands) {
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "{99999999999999999999999}"})
        EXPECT_EQ(Format(pattern, 5), pattern);
    // A stray brace does not stop later places from being filled.
    EXPECT_EQ(Format("{a {0}", 5), "{a 5");
}

}  // namespace
}  // namespace Engine
