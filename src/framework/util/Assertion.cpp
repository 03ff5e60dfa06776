/*
 * Fail logs before it throws, so the message is recorded even when a caller catches the exception.
 * The other checks end in it.
 */
#include "framework/util/Assertion.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Assertion {

void Fail(std::string_view message) {
    Engine::Log::Error("{}", message);
    throw std::logic_error(std::string(message));
}

void AssertNotEmpty(std::string_view text, std::string_view name) {
    if (text.empty()) Fail(name.empty() ? std::string(DEFAULT_MESSAGE) : std::string(name) + " should not be empty");
}

}  // namespace Assertion
