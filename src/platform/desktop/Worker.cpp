/*
 * Runs posted jobs one at a time on a background thread and returns their follow-ups through the
 * mailbox. `Post` puts each task in two lists: the shared queue that `Run` empties, and
 * `_following`, which the worker's thread never touches. `Run` marks a task done, and `Poll` then
 * releases its follow-up. The mutex in `State` guards what both threads use, and `changed` wakes
 * whichever side waits.
 */
#include "platform/desktop/Worker.h"

namespace Platform {

void Worker::Post(Job job, std::function<void()> then) {
    if (_hasStopped) return;
    const auto task = std::make_shared<Task>(Task{std::move(job)});
    _following.emplace_back(task, std::move(then));
    {
        const std::scoped_lock lock(_state->mutex);
        _state->queue.push_back(task);
    }
    // The thread holds its own pointer to the state, which therefore outlives this object if
    // `Stop` has to detach.
    if (!_thread.joinable()) _thread = std::jthread([state = _state](std::stop_token stop) { Run(*state, stop); });
    _state->changed.notify_all();
}

void Worker::Poll() {
    const std::scoped_lock lock(_state->mutex);
    // Stops at the first unfinished task, which keeps the follow-ups in order.
    while (!_following.empty() && _following.front().first->done) {
        if (_following.front().second) _mailbox.Post(std::move(_following.front().second));
        _following.pop_front();
    }
}

void Worker::MarkHeldUp() {
    // Null on any thread that isn't a worker's, where the call does nothing.
    State* state = _running;
    if (!state) return;
    {
        const std::scoped_lock lock(state->mutex);
        state->isHeldUp = true;
    }
    state->changed.notify_all();
}

void Worker::CatchUp(Clock::duration patience) {
    std::unique_lock lock(_state->mutex);
    while (!IsCaughtUp(patience)) {
        if (_state->isRunning) {
            // With a patience of 50 ms and a job begun 30 ms ago, this sleeps at most 20 ms more
            // before the check lets go.
            _state->changed.wait_until(lock, _state->runningSince + patience);
        } else {
            _state->changed.wait(lock);
        }
    }
}

// The caller must hold the mutex.
bool Worker::IsCaughtUp(Clock::duration patience) const {
    if (_state->isRunning) return _state->isHeldUp || Clock::now() - _state->runningSince >= patience;
    return _state->queue.empty();
}

void Worker::Stop(Job last) {
    _hasStopped = true;
    _following.clear();
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock lock(_state->mutex);
        // Set before the stop request, so that `Run` finds it when it leaves its loop.
        _state->last = std::move(last);
    }
    _thread.request_stop();
    std::unique_lock lock(_state->mutex);
    const bool hasEnded = _state->changed.wait_for(lock, Leeway, [this] { return _state->hasEnded; });
    lock.unlock();
    hasEnded ? _thread.join() : _thread.detach();
}

void Worker::Run(State& state, std::stop_token stop) {
    _running = &state;
    std::unique_lock lock(state.mutex);
    // The wait returns true if jobs are queued even when a stop was requested, hence the second
    // check.
    while (state.changed.wait(lock, stop, [&] { return !state.queue.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Task> task = std::move(state.queue.front());
        state.queue.pop_front();
        state.isRunning = true;
        state.isHeldUp = false;
        state.runningSince = Clock::now();
        // The job runs unlocked, or `Post` would block for its whole length and `MarkHeldUp` would
        // deadlock.
        lock.unlock();
        // Wakes a `CatchUp` that waits without a deadline, as it can now reckon one from
        // `runningSince`.
        state.changed.notify_all();
        task->job(stop);
        task->job = nullptr;  // What it holds goes here, where it was used.
        lock.lock();
        task->done = true;
        state.isRunning = false;
        state.changed.notify_all();
    }
    // Stopped: what had not begun goes here too, before the last job.
    const auto dropped = std::exchange(state.queue, {});
    Job last = std::exchange(state.last, {});
    lock.unlock();
    for (const auto& task : dropped) task->job = nullptr;
    if (last) last(stop);
    last = nullptr;
    lock.lock();
    state.hasEnded = true;
    state.changed.notify_all();
}

}  // namespace Platform
