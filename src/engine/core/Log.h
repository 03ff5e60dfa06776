#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Messages below this level are not printed. Listeners still hear them.
void SetPrintLevel(Level level);

/// `text` with every ill-formed UTF-8 sequence replaced by U+FFFD, as every message is before it is logged, so that
/// damaged bytes or a name in another encoding never reach the console raw.
std::string WellFormed(std::string_view text);

/// Prints a line on standard error as it is, with no level before it, and well-formed as the log's messages are: for
/// what a program says outside the log, such as a mistake on its command line or the sentence that ended its run.
void PrintLine(std::string_view line);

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
