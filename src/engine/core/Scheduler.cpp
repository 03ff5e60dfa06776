/*
 * Runs coroutines across frames. `Add` gives a routine a shared record, and each frame of its
 * chain of awaited routines points to that record. Awaiting a `Wait` files the wait and the
 * suspended frame there and returns control to `Resume`; the two passes of a frame, or a settled
 * promise, later resume that innermost frame. A routine that ends hands control straight to its
 * caller, and when the root ends or is stopped, `Finish` settles the completion and destroys the
 * frames.
 */
#include "engine/core/Scheduler.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

// The state of one started routine, shared by the scheduler's list and the handles, so it can
// outlast the coroutine itself. `over` means ended in whatever way, `reachedEnd` only without an
// exception.
struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    Routine root;
    // The frame to resume: if A awaits B and B awaits Seconds(1), this is B, while `root` stays A.
    std::coroutine_handle<> innermost;
    Wait wait;
    std::int64_t suspendedInFrame = 0;
    bool executing = false;
    bool paused = false;
    bool over = false;
    bool reachedEnd = false;
    std::optional<Deferred> completion;
};

namespace {

/// Keeps sixty sixtieths from falling a hair short of a second.
constexpr double TimeTolerance = 1e-5;

// A wait begun in frame 7 is due in frame 8 at the earliest, even Seconds(0). Ends of frames and
// promises are left to `ResumeAtEndOfFrame` and the promise's callback.
bool IsDue(RunningRoutine& running) {
    if (running.over || running.suspendedInFrame == Time::Frame()) return false;
    switch (running.wait.what) {
        case Wait::For::Frame: return true;
        case Wait::For::ScaledTime: return Time::Now() + TimeTolerance >= running.wait.deadline;
        case Wait::For::RealTime: return Time::UnscaledNow() + TimeTolerance >= running.wait.deadline;
        case Wait::For::Condition: return running.wait.condition();
        default: return false;
    }
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    _frame.promise().running = caller.promise().running;
    _frame.promise().caller = caller;
    // Returning the frame starts the awaited routine at once, within the same step and without
    // going back to the scheduler.
    return _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.suspendedInFrame = Time::Frame();
    running.wait = std::move(*this);
}

void PromiseWait::await_suspend(Routine::Frame frame) const {
    Wait{Wait::For::Promise}.await_suspend(frame);
    // Holds the record weakly, so a pending promise does not keep a stopped routine's record
    // alive. The callback resumes the routine directly, not in the next `ResumeDue`.
    promise.WhenSettled([waiter = frame.promise().running->weak_from_this()] {
        if (auto running = waiter.lock()) Scheduler::Resume(std::move(running));
    });
}

Wait NextFrame() {
    return {Wait::For::Frame};
}
Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}
Wait Seconds(float seconds) {
    return {Wait::For::ScaledTime, Time::Now() + seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::For::RealTime, Time::UnscaledNow() + seconds};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::For::Condition, 0, std::move(condition)};
}

Wait operator co_await(RoutineHandle handle) {
    return Until([handle = std::move(handle)] { return !handle.IsRunning(); });
}

bool RoutineHandle::IsRunning() const {
    return _running && !_running->over;
}

void RoutineHandle::Stop() const {
    if (!IsRunning()) return;
    const auto running = _running;  // This handle may be a local of the routine that it stops.
    running->over = true;
    // A frame that is executing cannot be destroyed, so `Resume` finishes it once it suspends.
    if (!running->executing) Scheduler::Finish(*running);
}

void RoutineHandle::SetPaused(bool paused) const {
    if (_running) _running->paused = paused;
}

Promise RoutineHandle::Completion() const {
    if (!_running || _running->reachedEnd) return {};
    if (!_running->completion) _running->completion.emplace();
    return *_running->completion;
}

Scheduler::~Scheduler() {
    // The list is emptied first, since destroying a coroutine runs the destructors of its locals,
    // which may reach the scheduler.
    for (auto& running : std::exchange(_routines, {})) RoutineHandle(running).Stop();
}

RoutineHandle Scheduler::Add(Routine routine) {
    if (!routine) return {};
    auto running = std::make_shared<RunningRoutine>();
    // Done before the move below, which leaves `routine` without a frame.
    routine._frame.promise().running = running.get();
    running->innermost = routine._frame;
    running->root = std::move(routine);
    return RoutineHandle(_routines.emplace_back(std::move(running)));
}

void Scheduler::Begin(const RoutineHandle& handle) {
    if (handle._running) Resume(handle._running);
}

void Scheduler::ResumeDue() {
    // By index, since routines start others meanwhile.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        try {
            if (IsDue(*_routines[i])) Resume(_routines[i]);
        } catch (const std::exception& error) {
            Log::Error("In a routine's condition: {}", error.what());
            RoutineHandle(_routines[i]).Stop();
        }
    }
    // Ended routines leave the list only here, after the loop, so that indexes hold during both
    // passes.
    std::erase_if(_routines, [](const auto& running) { return running->over; });
}

void Scheduler::ResumeAtEndOfFrame() {
    // The count is fixed beforehand, so a routine started during this pass that awaits the end of
    // the frame gets the next one.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->wait.what == Wait::For::EndOfFrame) Resume(_routines[i]);
    }
}

void Scheduler::Resume(std::shared_ptr<RunningRoutine> running) {
    if (running->over) return;
    if (running->paused) {
        // The wait is over and may not report again, as with a promise, so it becomes one that
        // `ResumeDue` retries each frame until the pause ends.
        running->wait = NextFrame();
        return;
    }
    running->executing = true;
    running->innermost.resume();
    running->executing = false;
    if (running->over || running->root._frame.done()) Finish(*running);
}

void Scheduler::Finish(RunningRoutine& running) {
    // Set before anything is destroyed, so that a `Stop` from a local's destructor does nothing.
    running.over = true;
    running.wait = {};
    // Destroys the coroutine on return. Awaited routines live in the frames of their callers, so
    // the whole chain goes with the root.
    const Routine root = std::move(running.root);
    if (!root._frame.done()) return;
    try {
        root.await_resume();
        running.reachedEnd = true;
        if (running.completion) running.completion->Resolve();
    } catch (const std::exception& error) {
        Log::Error("In a routine: {}", error.what());
        // Made even if nobody has asked yet, so that a later `Completion` still learns of the
        // failure.
        if (!running.completion) running.completion.emplace();
        running.completion->Reject(error.what());
    }
}

}  // namespace Engine
