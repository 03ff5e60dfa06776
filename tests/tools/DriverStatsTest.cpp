/*
 * Checks that the driver's statistics count CPU time and not elapsed time. A component put into
 * the running game sleeps through one frame and spins through the next, and the longest step
 * reported has to match the spin, not the longer sleep.
 */
#include <chrono>
#include <thread>

#include <time.h>

#include "support/GameTest.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<float, std::milli>;

std::chrono::nanoseconds ThreadCpu() {
    timespec spent{};
    // This clock counts the CPU time of the calling thread, so it stands still while the thread
    // sleeps.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

/// Once it has counted its frames down, waits for one frame and works through the next.
struct Dawdler : Component {
    int framesToGo = 100;

    void Update() override {
        --framesToGo;
        // The count is 1 on the 99th update and 0 on the 100th, then goes negative, so both happen
        // once.
        if (framesToGo == 1) std::this_thread::sleep_for(Waited);
        if (framesToGo == 0) {
            for (const auto start = ThreadCpu(); ThreadCpu() - start < Worked;) {
            }
        }
    }

    static constexpr auto Waited = 150ms;
    static constexpr auto Worked = 40ms;

    REFLECT(Dawdler, Component);
};
REGISTER_COMPONENT(Dawdler);

using DriverStatsTest = Testing::GameTest;

TEST_F(DriverStatsTest, AStepIsMeasuredByTheGamesOwnCpuAndTheLongestIsNotHidden) {
    Launch();
    Play("loaded; measure");
    GameObject::Create("Dawdler")->AddComponent<Dawdler>();
    const Drive::Json stats = Play("wait 3; stats");

    ASSERT_GE(stats["frames"], 180);
    ASSERT_TRUE(stats.contains("cpu_ms_max")) << stats.dump();
    const Milliseconds longest(stats["cpu_ms_max"].get<float>());
    EXPECT_GE(longest, Dawdler::Worked) << "the frame that worked";
    EXPECT_LT(longest, Dawdler::Waited) << "the frame that waited counts as work";
    // One busy frame among at least 180 is under 0.6 percent of them, so it shows in the maximum
    // but not in the 99th percentile.
    EXPECT_LT(Milliseconds(stats["cpu_ms_p99"].get<float>()), Dawdler::Worked);
}

}  // namespace
