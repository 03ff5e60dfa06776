#pragma once

#include <string_view>

#include "engine/core/Reflect.h"

namespace Quillbyte {

/// How a filter compares what the device or the player has with its own value.
enum class FilterRule {
    LowerThanValue,
    LowerOrEqualValue,
    HigherThanValue,
    HigherOrEqualValue,
    ContainsValue,
    ExactValue
};
REFLECT_ENUM(FilterRule, LowerThanValue, LowerOrEqualValue, HigherThanValue, HigherOrEqualValue, ContainsValue,
             ExactValue);

/// Reads a rule from words such as "less or equal". Case matters; anything unknown asks for the exact value.
FilterRule ToFilterRule(std::string_view text);

/// Whether a number satisfies a rule. A number contains only itself.
constexpr bool Satisfies(double actual, FilterRule rule, double value) {
    switch (rule) {
        case FilterRule::LowerThanValue: return actual < value;
        case FilterRule::LowerOrEqualValue: return actual <= value;
        case FilterRule::HigherThanValue: return actual > value;
        case FilterRule::HigherOrEqualValue: return actual >= value;
        default: return actual == value;
    }
}

}  // namespace Quillbyte
