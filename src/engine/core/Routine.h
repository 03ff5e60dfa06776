#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Promise.h"

namespace Engine {

struct RunningRoutine;

/// A flow that spans frames. It does nothing until a component starts it, or another routine awaits it, which runs it
/// as a part of that routine. Take parameters by value: references do not outlive the first wait.
///
/// A routine can `co_await` NextFrame(), EndOfFrame(), Seconds(s), RealSeconds(s), Until(condition), a Routine,
/// a RoutineHandle, and a Promise or Deferred (which yields false if it failed).
class [[nodiscard("start it with StartRoutine, or co_await it")]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine, or to none. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// A paused routine stays at its wait, and goes on from there once that is over and it is no longer paused.
    void SetPaused(bool paused) const;
    /// Resolves when the routine reaches its end and fails when it throws. A stopped routine never settles it.
    Promise Completion() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    std::shared_ptr<RunningRoutine> _running;
};

/// What a suspended routine waits for.
struct [[nodiscard("co_await it")]] Wait {
    enum class For { Frame, EndOfFrame, ScaledTime, RealTime, Condition, Promise };

    For what = For::Frame;
    double deadline = 0;
    std::function<bool()> condition;

    bool await_ready() const { return what == For::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Goes on at once if the condition holds, and otherwise asks it once a frame.
Wait Until(std::function<bool()> condition);

struct PromiseWait {
    Promise promise;

    bool await_ready() const { return !promise.IsPending(); }
    void await_suspend(Routine::Frame frame) const;
    bool await_resume() const { return !promise.HasFailed(); }
};

inline PromiseWait operator co_await(Promise promise) {
    return {std::move(promise)};
}
inline PromiseWait operator co_await(const Deferred& deferred) {
    return {deferred.GetPromise()};
}
/// Waits until the routine has ended or been stopped.
Wait operator co_await(RoutineHandle handle);

}  // namespace Engine
