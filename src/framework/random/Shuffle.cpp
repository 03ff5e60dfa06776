/*
 * Gives each thread its own generator, created on that thread's first call.
 */
#include "framework/random/Shuffle.h"

#include <chrono>
#include <thread>

namespace Quillbyte {
namespace {

std::uint32_t SeedForThisThread() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    const auto ticks =
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
    // The thread id tells apart threads that start in the same millisecond; unsigned overflow just
    // wraps.
    return ticks * 31 + static_cast<std::uint32_t>(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

}  // namespace

std::mt19937& ThreadSafeRandom::ThisThreadsRandom() {
    thread_local std::mt19937 generator(SeedForThisThread());
    return generator;
}

}  // namespace Quillbyte
