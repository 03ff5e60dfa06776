#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/Prelude.h"

/// Small conversions of angles, ranges, colours and lists.
namespace Quillbyte::GenericUtils {

/// The direction from one point to another in degrees, -180 to 180, anticlockwise from the right.
float GetAngle(Vec2 source, Vec2 destination);

/// Maps a value from one range onto another, staying inside it.
float Map(float value, float startValue, float endValue, float startMap, float endMap);

/// The colour of a text such as "#FF8800", at the given opacity. An unreadable text gives black.
Color ConvertToRGB(std::string_view hexString, float opacity);

/// "GoldCoin" as "Gold Coin".
std::string PascalCaseSplitter(std::string_view sourceString);

/// 1234567 as "1,234,567". A sign and decimals stay outside the groups.
std::string GetFormattedNumber(float number);

/// Whether two lists hold the same elements, each as often, in any order.
bool ListsAreEqual(const auto& listA, const auto& listB) {
    return std::ranges::is_permutation(listA, listB);
}

}  // namespace Quillbyte::GenericUtils
