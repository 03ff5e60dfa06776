/*
 * Turns numbers, dates and texts into display text and fills the numbered places of a pattern.
 * FormatList walks the pattern and hands what stands between two braces to FillPlace, which splits
 * it into an argument index and a format. The argument's ToText then goes by the type it holds: a
 * text is copied, a number passes through Decimal::From, ParseStyle and Show, and a date or time
 * span formats itself. A place that cannot be read comes back as nullopt, and its characters are
 * then copied as they stand.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr size_t Absent = std::string_view::npos;
// More decimals than Decimal::From yields, so this limit rounds nothing off: the smallest double,
// near 4.9e-324, gets 14 + 324 = 338.
constexpr size_t AllDecimals = 400;
constexpr size_t LongestCount = 99;

// Succeeds only when the whole text is a number: an empty text, a sign, a space, a trailing letter
// or a value too large for size_t gives nullopt.
std::optional<size_t> ParseCount(std::string_view text) {
    size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

/// A number as decimal digits, so that it rounds the way it reads: 0.15f is a half, whatever its bits say.
struct Decimal {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    template <std::integral Integer>
    static Decimal From(Integer number) {
        const std::string digits = std::to_string(number);
        const bool isNegative = digits.front() == '-';
        return {isNegative, digits.substr(isNegative ? 1 : 0), ""};
    }

    template <std::floating_point Real>
    static Decimal From(Real number) {
        constexpr int SignificantDigits = std::same_as<Real, float> ? 7 : 15;
        const Real size = std::abs(number);
        // Zero is set apart because its logarithm is minus infinity, which has no int value.
        const int leadingPlace = size > 0 ? static_cast<int>(std::floor(std::log10(double{size}))) : 0;
        // Decimals fill up what the whole part leaves of the significant digits: 1234.5f has its
        // leading place at 3, so it gets 7 - 1 - 3 = 3 decimals and reads "1234.500".
        const std::string digits = fmt::format("{:.{}f}", size, std::max(0, SignificantDigits - 1 - leadingPlace));
        const size_t point = digits.find('.');
        return {number < 0, digits.substr(0, point), point == Absent ? "" : digits.substr(point + 1)};
    }

    // Halves go away from zero, as the sign is kept apart from the digits. 9.96 to one decimal:
    // the 6 sets the carry, both nines turn to 0, and the carry left over makes the whole part
    // "10".
    void Round(size_t decimals) {
        if (fraction.size() <= decimals) return;
        bool carry = fraction[decimals] >= '5';
        fraction.resize(decimals);
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
    }
};

struct NumberStyle {
    size_t fewestWholeDigits = 1;
    size_t fewestDecimals = 0;
    size_t mostDecimals = AllDecimals;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Needs a format that is not empty. Whatever follows the letter must be a count of at most 99, so
// "Day 0" is no "D" style and is left to ParseStyle as a picture.
std::optional<NumberStyle> ParseLetterStyle(std::string_view format) {
    const auto count = format.size() > 1 ? ParseCount(format.substr(1)) : std::nullopt;
    if (format.size() > 1 && (!count || *count > LongestCount)) return std::nullopt;
    const size_t decimals = count.value_or(2);
    switch (std::toupper(static_cast<unsigned char>(format.front()))) {
        case 'N': return NumberStyle{.fewestDecimals = decimals, .mostDecimals = decimals, .isGrouped = true};
        case 'F': return NumberStyle{.fewestDecimals = decimals, .mostDecimals = decimals};
        // Here the count is the fewest whole digits, not decimals: "D3" shows 7 as "007".
        case 'D': return NumberStyle{.fewestWholeDigits = std::max<size_t>(1, count.value_or(1)), .mostDecimals = 0};
        default: return std::nullopt;
    }
}

NumberStyle ParseStyle(std::string_view format) {
    if (format.empty()) return {};
    if (const auto style = ParseLetterStyle(format)) return *style;
    // The picture runs from the first of these characters, and the text around it is kept:
    // "+0.0#%" has the prefix "+", the suffix "%", at least one decimal and at most two, so 7
    // shows as "+7.0%".
    const size_t first = format.find_first_of("0#.");
    if (first == Absent) return {};
    const size_t end = std::min(format.find_first_not_of("0#.,", first), format.size());
    const std::string_view picture = format.substr(first, end - first);
    const size_t point = picture.find('.');
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = point == Absent ? "" : picture.substr(point + 1);
    return {.fewestWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .fewestDecimals = fraction.rfind('0') + 1,
            .mostDecimals = fraction.size(),
            .isGrouped = whole.find(',') != Absent,
            .prefix = format.substr(0, first),
            .suffix = format.substr(end)};
}

std::string Show(Decimal number, const NumberStyle& style) {
    number.Round(style.mostDecimals);
    auto& [isNegative, whole, fraction] = number;
    // Zeros at both ends go first, so that only the style decides on padding: "#.#" shows 0.5 as
    // ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Tested after rounding, so that -0.004 with two decimals shows "0.00" and not "-0.00".
    if (whole.empty() && fraction.empty()) isNegative = false;
    if (whole.size() < style.fewestWholeDigits) whole.insert(0, style.fewestWholeDigits - whole.size(), '0');
    if (fraction.size() < style.fewestDecimals) fraction.resize(style.fewestDecimals, '0');
    if (style.isGrouped)
        for (size_t at = whole.size(); at > 3;) whole.insert(at -= 3, ",");
    return fmt::format("{}{}{}{}{}{}", isNegative ? "-" : "", style.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, style.suffix);
}

/// The text for what stands between the braces of a place, if that makes sense.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    // Only the first colon separates, so a format may hold colons of its own, as in "0:HH:mm".
    const size_t colon = place.find(':');
    const auto index = ParseCount(place.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments[*index].ToText(colon == Absent ? "" : place.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::ToText(std::string_view format) const {
    const auto show = [format]<class Value>(const Value& value) -> std::string {
        if constexpr (std::same_as<Value, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::is_arithmetic_v<Value>) {
            // Must come before Decimal::From, which can only write finite numbers as digits.
            if (std::isnan(value)) return "NaN";
            if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
            return Show(Decimal::From(value), ParseStyle(format));
        } else {
            return format.empty() ? value.ToString() : value.ToString(format);
        }
    };
    return std::visit(show, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        // A failed place gives up only its "{", and the scan goes on right behind it: in "{x {0}"
        // the first brace is copied and "{0}" is still filled.
        const size_t close = used == 1 && pattern.front() == '{' ? pattern.find('}') : Absent;
        if (const auto filled = close != Absent ? FillPlace(pattern.substr(1, close - 1), arguments) : std::nullopt) {
            text += *filled;
            used = close + 1;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace Engine
