#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"

namespace Engine {

/// A value that a text pattern can show. It borrows a text that it is given.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}
    template <std::same_as<bool> Bool>
    FormatArgument(Bool flag) : _value(std::string_view(flag ? "True" : "False")) {}
    template <std::signed_integral Integer>
    FormatArgument(Integer number) : _value(static_cast<int64_t>(number)) {}
    template <std::unsigned_integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArgument(Integer number) : _value(static_cast<uint64_t>(number)) {}
    template <std::floating_point Real>
    FormatArgument(Real number) : _value(number) {}
    FormatArgument(DateTime time) : _value(time) {}
    FormatArgument(TimeSpan span) : _value(span) {}

    std::string ToText(std::string_view format) const;

private:
    std::variant<std::string_view, int64_t, uint64_t, float, double, DateTime, TimeSpan> _value;
};

/// One value as text. Without a format a whole float has no decimals, and others show at most 7 digits (a double 15).
/// Numbers take a picture ("00", "0.#", "#,0.00") or "N", "F" or "D" with an optional count ("N0" is "1,234"), and
/// round halves away from zero. Dates and time spans take their own patterns.
inline std::string ToText(const FormatArgument& value, std::string_view format = {}) {
    return value.ToText(format);
}

/// `Format` for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the places of a text meant for the player: `Format("{0} of {1:00}", a, b)`; "{{" and "}}" are braces.
/// Patterns come from translations, so a malformed place, or one without an argument, is shown as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

}  // namespace Engine
