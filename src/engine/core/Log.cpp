#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%^%l%$: %v"); }

    std::recursive_mutex mutex;
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener*> listeners;
};

Output& TheOutput() {
    [[clang::no_destroy]] static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(ToSpdlog(level), message);
    for (const Listener* listener : output.listeners) listener->_callback(level, message);
}

void Fatal(std::string_view message) {
    Write(Level::Error, message);
    TheOutput().logger.flush();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

void SetPrintLevel(Level level) {
    TheOutput().logger.set_level(ToSpdlog(level));
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, this);
}

}  // namespace Engine::Log
