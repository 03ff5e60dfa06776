#pragma once

#include "framework/Prelude.h"

namespace Quillbyte {

/// Ordered so that a state below Running means that the task is not under way.
enum class TaskState { Finished, Terminated, Created, Running, Paused };

/// A routine that can be paused and stopped, and that reports its state. It ends with the Task.
/// An operation that does not apply in the current state does nothing.
class Task : public Object {
public:
    explicit Task(Routine routine) : _routine(std::move(routine)) {}
    Task(Ref<Component> target, Routine routine, bool startImmediately = true);
    ~Task() override { _running.Stop(); }

    TaskState State() const { return _state; }

    void Start();
    /// Nothing runs if that component is not active and enabled, although the state becomes Running.
    void StartFor(Component& taskManager);
    void Pause();
    void Resume();
    /// Terminated at once, and Finished on the next frame.
    void Stop();
    void Finish();

    Event<TaskState> onStateChanged;
    /// Free for the owner.
    int tag = 0;

private:
    static Routine FinishAfter(RoutineHandle work, Ref<Task> task);
    void ChangeState(TaskState state);

    TaskState _state = TaskState::Created;
    Routine _routine;
    Ref<Component> _target;
    RoutineHandle _running;
};

}  // namespace Quillbyte
