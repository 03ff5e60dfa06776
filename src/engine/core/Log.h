#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Messages below this level are not printed. Listeners still hear them.
void SetPrintLevel(Level level);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}
/// Logs an error that the run cannot go on from, and ends the process at once with a failure. Nothing of the run is
/// torn down, as it may be in the middle of a frame; the save on disk is the last one written whole.
[[noreturn]] void Fatal(std::string_view message);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Warning(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::format(pattern, first, rest...));
}

/// Hears every message for as long as it exists.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, std::string_view);
    Callback _callback;
};

/// Runs `action`, and logs an exception out of it instead of passing it on.
template <class Action>
void Catching(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error("{}: {}", where, std::string_view(error.what()));
    }
}

}  // namespace Engine::Log
