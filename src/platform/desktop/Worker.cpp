#include "platform/desktop/Worker.h"

namespace Platform {

Worker::~Worker() {
    if (!_thread.joinable()) return;
    _thread.request_stop();
    _changed.notify_all();
    _thread.join();
}

void Worker::Post(Job job, std::function<void()> then) {
    const auto task = std::make_shared<Task>(Task{std::move(job)});
    _following.emplace_back(task, std::move(then));
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(task);
    }
    if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    _changed.notify_all();
}

void Worker::Poll() {
    const std::scoped_lock lock(_mutex);
    while (!_following.empty() && _following.front().first->done) {
        if (_following.front().second) _mailbox.Post(std::move(_following.front().second));
        _following.pop_front();
    }
}

void Worker::MarkHeldUp() {
    {
        const std::scoped_lock lock(_mutex);
        _isHeldUp = true;
    }
    _changed.notify_all();
}

void Worker::CatchUp(Clock::duration patience) {
    std::unique_lock lock(_mutex);
    while (!IsCaughtUp(patience)) {
        if (_isRunning) {
            _changed.wait_until(lock, _runningSince + patience);
        } else {
            _changed.wait(lock);
        }
    }
}

bool Worker::IsCaughtUp(Clock::duration patience) const {
    if (_isRunning) return _isHeldUp || Clock::now() - _runningSince >= patience;
    return _queue.empty();
}

void Worker::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
        const std::shared_ptr<Task> task = std::move(_queue.front());
        _queue.pop_front();
        _isRunning = true;
        _isHeldUp = false;
        _runningSince = Clock::now();
        lock.unlock();
        _changed.notify_all();
        task->job(stop);
        task->job = nullptr;  // What it holds goes here, where it was used.
        lock.lock();
        task->done = true;
        _isRunning = false;
        _changed.notify_all();
    }
}

}  // namespace Platform
