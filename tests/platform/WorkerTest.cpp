/*
 * Checks how a worker ends: jobs still queued are dropped, and a job that hangs delays the end
 * only for a bounded time. Both tests use a gate to hold the first job inside its body, so that
 * the worker is known to be busy when it is stopped.
 */
#include "platform/desktop/Worker.h"

#include <future>

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Clock = Worker::Clock;

/// A job's way out, which the test opens.
struct Gate {
    // Set once by the job, so a gate serves a single run of a single job: a second set_value would
    // throw.
    std::promise<void> begun;
    std::promise<void> opening;
    std::shared_future<void> open = opening.get_future().share();

    Worker::Job Waiting() {
        // The copy of the shared future keeps the wait valid by itself, but begun is reached
        // through this, so the gate must live at least until the job has begun.
        return [this, open = open](std::stop_token) {
            begun.set_value();
            open.wait();
        };
    }
};

TEST(WorkerTest, JobsThatHaveNotBegunWhenItStopsNeverRun) {
    Mailbox mailbox;
    Gate gate;
    std::vector<int> ran;
    std::optional<std::jthread> opener;  // Outlives the worker, whose end waits for the job that it lets go.
    {
        Worker worker(mailbox);
        worker.Post([&, job = gate.Waiting()](std::stop_token stop) {
            job(stop);
            ran.push_back(0);
        });
        for (int job = 1; job <= 3; ++job) worker.Post([&ran, job](std::stop_token) { ran.push_back(job); });
        // Without this wait the worker could stop before job 0 began, and ran would be empty
        // instead of holding 0.
        gate.begun.get_future().wait();
        opener.emplace([&] {
            std::this_thread::sleep_for(50ms);  // Long enough for the worker to be stopping.
            gate.opening.set_value();
        });
    }
    EXPECT_THAT(ran, ElementsAre(0)) << "the job under way ends, and no other runs";
}

TEST(WorkerTest, AJobThatHangsHoldsUpTheEndOnlyForTheLeewayAndTheLastJobFollowsIt) {
    Mailbox mailbox;
    Gate gate;
    auto held = std::make_shared<int>();
    // The job takes over the only strong reference, so this expires exactly when the job's closure
    // is destroyed.
    const std::weak_ptr<int> watched = held;
    const auto lastRan = std::make_shared<std::promise<void>>();

    auto worker = std::make_unique<Worker>(mailbox);
    worker->Post([job = gate.Waiting(), held = std::move(held)](std::stop_token stop) { job(stop); });
    gate.begun.get_future().wait();
    const auto start = Clock::now();
    worker->Stop([lastRan](std::stop_token) { lastRan->set_value(); });
    // The gate is still closed here, so this returns while the job hangs.
    worker.reset();
    EXPECT_LT(Clock::now() - start, Worker::Leeway + 500ms);
    EXPECT_FALSE(watched.expired()) << "the job keeps what it uses";

    gate.opening.set_value();
    ASSERT_EQ(lastRan->get_future().wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace Platform
