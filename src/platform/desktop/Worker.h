#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/desktop/Mailbox.h"

namespace Platform {

/// A thread for work that must not hold up a frame, such as a file that another program keeps locked. Jobs run one at
/// a time in the order posted; what follows each one is posted to the mailbox, in the same order, by the first `Poll`
/// after the job has ended. Jobs that have not begun when the worker stops never run. A job must own whatever it uses,
/// since one that is still under way then is left to end by itself.
class Worker {
public:
    using Clock = std::chrono::steady_clock;
    /// Runs on the worker's thread, which asks it to stop early by the token.
    using Job = std::function<void(std::stop_token)>;

    /// How long stopping waits for the job under way, and for the last one, before it leaves them to end by themselves.
    static constexpr Clock::duration Leeway = std::chrono::seconds(1);

    explicit Worker(Mailbox& mailbox) : _mailbox(mailbox) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Stop(); }

    /// `then` stays on the thread that posts and polls, so whatever it holds is never touched by the worker's. It may
    /// be empty.
    void Post(Job job, std::function<void()> then = {});
    void Poll();

    /// From inside a job: it waits for something outside, which nobody should wait for in turn.
    static void MarkHeldUp();
    /// Waits until every job posted so far has ended, but not for a job that is held up or has run longer than
    /// `patience`: those just answer late.
    void CatchUp(Clock::duration patience);

    /// Asks the job under way to stop, drops those not begun, and runs `last` on the thread once that job has ended;
    /// a worker that was never given a job has no thread, and drops `last` too. Waits for all that up to the leeway.
    /// Nothing follows any of them, and nothing can be posted afterwards.
    void Stop(Job last = {});

private:
    struct Task {
        Job job;
        bool done = false;
    };
    /// What the thread uses, which it holds for as long as it runs.
    struct State {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::deque<std::shared_ptr<Task>> queue;  // Not yet begun.
        Job last;
        bool isRunning = false;
        bool isHeldUp = false;
        bool hasEnded = false;
        Clock::time_point runningSince;
    };

    static void Run(State& state, std::stop_token stop);
    bool IsCaughtUp(Clock::duration patience) const;

    static inline thread_local State* _running = nullptr;  // The state of the worker whose thread this is.

    Mailbox& _mailbox;
    bool _hasStopped = false;
    // The polling thread's own: what follows each task, in order.
    std::deque<std::pair<std::shared_ptr<Task>, std::function<void()>>> _following;

    const std::shared_ptr<State> _state = std::make_shared<State>();
    std::jthread _thread;  // Started by the first job.
};

}  // namespace Platform
