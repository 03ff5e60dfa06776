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
/// after the job has ended. The thread ends with this object, and jobs that had not begun by then never run.
class Worker {
public:
    using Clock = std::chrono::steady_clock;
    /// Runs on the worker's thread, which asks it to stop early by the token.
    using Job = std::function<void(std::stop_token)>;

    explicit Worker(Mailbox& mailbox) : _mailbox(mailbox) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// `then` stays on the thread that posts and polls, so whatever it holds is never touched by the worker's. It may
    /// be empty.
    void Post(Job job, std::function<void()> then = {});
    void Poll();

    /// From inside a job: it waits for something outside, which nobody should wait for in turn.
    void MarkHeldUp();
    /// Waits until every job posted so far has ended, but not for a job that is held up or has run longer than
    /// `patience`: those just answer late.
    void CatchUp(Clock::duration patience);

private:
    struct Task {
        Job job;
        bool done = false;
    };

    void Run(std::stop_token stop);
    bool IsCaughtUp(Clock::duration patience) const;

    Mailbox& _mailbox;
    // The polling thread's own: what follows each task, in order.
    std::deque<std::pair<std::shared_ptr<Task>, std::function<void()>>> _following;

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::shared_ptr<Task>> _queue;  // Not yet begun.
    bool _isRunning = false;
    bool _isHeldUp = false;
    Clock::time_point _runningSince;

    std::jthread _thread;  // Last, so that it ends before anything it uses. Started by the first job.
};

}  // namespace Platform
