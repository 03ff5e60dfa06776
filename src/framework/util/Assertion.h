#pragma once

#include <string>
#include <string_view>

/// Checks for programming errors. A failed one logs its message as an error and throws std::logic_error.
namespace Assertion {

inline constexpr std::string_view DEFAULT_MESSAGE = "AssertionError";

[[noreturn]] void Fail(std::string_view message);

inline void Assert(bool expression, std::string_view message = DEFAULT_MESSAGE) {
    if (!expression) Fail(message);
}

/// Takes anything that tests like a pointer; a Ref to a destroyed object counts as null.
void AssertNotNull(const auto& pointer, std::string_view name = {}) {
    if (!pointer) Fail(name.empty() ? std::string(DEFAULT_MESSAGE) : std::string(name) + " should not be null");
}

void AssertNotEmpty(std::string_view text, std::string_view name = {});

}  // namespace Assertion
