#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace Platform {

using Bytes = std::vector<std::uint8_t>;
using UtcTime = Engine::DateTime;

/// Why an outside facility refused a request.
struct Error {
    int code = 0;
    std::string name;
    std::string message;
};

/// The value of a request that only succeeds or fails.
struct Done {};

/// What a request came to: its value or an error.
template <class T>
class Result {
public:
    Result(T value) : _outcome(std::move(value)) {}
    Result(Error error) : _outcome(std::move(error)) {}

    explicit operator bool() const { return _outcome.index() == 0; }
    const T& operator*() const { return std::get<T>(_outcome); }
    const T* operator->() const { return &**this; }
    const Error& Failure() const { return std::get<Error>(_outcome); }

private:
    std::variant<T, Error> _outcome;
};

/// Receives the answer to a request: at most once, on the main thread, and never inside the call that asked.
/// The answer may come after the asker is gone, so bind it to its owner.
template <class T>
using Reply = std::function<void(const Result<T>&)>;

}  // namespace Platform
