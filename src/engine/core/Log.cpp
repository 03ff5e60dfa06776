/*
 * Cleans messages, prints them on standard error through spdlog and passes them to the listeners.
 * One Output holds the logger, the list of listeners and the mutex, which also guards the refusal
 * handler. The Fatal overloads all end in the one that takes a Sentence: it logs, takes the
 * handler out, runs it and ends the process.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unicode/utf8.h>

#include "engine/core/Refusal.h"

namespace Engine::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%^%l%$: %v"); }

    // Recursive, because Write calls the listeners while holding it, and a listener that logs
    // locks it again on the same thread.
    std::recursive_mutex mutex;
    // The sink is the single-threaded kind, so Write and PrintLine rely on `mutex` for their
    // locking.
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener*> listeners;
};

Output& TheOutput() {
    // Not destroyed at exit, so that the destructor of a static object can still log or take its
    // listener off the list.
    [[clang::no_destroy]] static Output output;
    return output;
}

RefusalHandler& TheRefusalHandler() {
    [[clang::no_destroy]] static RefusalHandler handler;
    return handler;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

constexpr std::string_view ReplacementCharacter = "\uFFFD";

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is ill-formed.
int32_t WellFormedLength(std::string_view text) {
    // U8_NEXT reads the first byte without a check, so `text` must not be empty.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
    int32_t end = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, end, length, character);
    return character < 0 ? 0 : end;
}

}  // namespace

std::string WellFormed(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const int32_t length = WellFormedLength(text);
        kept += length > 0 ? text.substr(0, length) : ReplacementCharacter;
        // Ill-formed input moves on by one byte, so a three-byte character cut to two bytes
        // becomes two replacement characters.
        text.remove_prefix(std::max(length, 1));
    }
    return kept;
}

void Write(Level level, std::string_view message) {
    const std::string text = WellFormed(message);
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(ToSpdlog(level), text);
    for (const Listener* listener : output.listeners) listener->_callback(level, text);
}

void Fatal(std::string_view message) {
    Fatal(Plain(std::string(message)));
}

void Fatal(const Sentence& sentence) {
    Write(Level::Error, sentence.English());
    TheOutput().logger.flush();
    std::fflush(nullptr);
    // Taken, so that a refusal inside the handler, or on another thread meanwhile, ends the run without it.
    RefusalHandler handler;
    {
        const std::scoped_lock lock(TheOutput().mutex);
        handler = std::exchange(TheRefusalHandler(), nullptr);
    }
    // Called with the lock released, so that other threads can log while it runs.
    if (handler) handler(sentence);
    // Once more for what the handler has written, as quick_exit need not flush the streams.
    std::fflush(nullptr);
    // At once, without the destructors of a run that may be in any state; what must still be done then is registered
    // with std::at_quick_exit.
    std::quick_exit(EXIT_FAILURE);
}

void Fatal(const std::exception& error) {
    // This Fatal does not return, so the next line is reached by other exceptions only.
    if (const auto* refusal = dynamic_cast<const Refusal*>(&error)) Fatal(refusal->Said());
    Fatal(std::string_view(error.what()));
}

void SetRefusalHandler(RefusalHandler handler) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheRefusalHandler() = std::move(handler);
}

void PrintLine(std::string_view line) {
    const std::string text = WellFormed(line);
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.flush();  // After what the log has said.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void SetPrintLevel(Level level) {
    TheOutput().logger.set_level(ToSpdlog(level));
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutput().mutex);
    // The list holds this address, so a listener must stay where it was made.
    TheOutput().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits while another thread delivers a message, so that the callback is not destroyed in the
    // middle of a call.
    const std::scoped_lock lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, this);
}

}  // namespace Engine::Log
