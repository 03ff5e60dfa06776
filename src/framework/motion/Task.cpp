/*
 * Runs a routine on a component and tracks its state. StartFor hands the routine over, then starts
 * a second one, FinishAfter, that waits for the first and marks the task Finished. Changes of
 * state go through ChangeState, which pauses or stops the running handle before it tells the
 * listeners.
 */
#include "framework/motion/Task.h"

namespace Quillbyte {

Task::Task(Ref<Component> target, Routine routine, bool startImmediately)
    : _routine(std::move(routine)), _target(target) {
    if (startImmediately) Start();
}

void Task::Start() {
    if (_target) StartFor(*_target);
}

void Task::StartFor(Component& taskManager) {
    // The routine is moved out below, so a task starts only once, even after Stop or Finish.
    if (_state != TaskState::Created) return;
    ChangeState(TaskState::Running);
    if (!taskManager.IsActiveAndEnabled()) return;
    _running = taskManager.StartRoutine(std::move(_routine));
    // Its first step may have paused or stopped the task before there was a handle.
    _running.SetPaused(_state == TaskState::Paused);
    if (_state < TaskState::Running) _running.Stop();
    taskManager.StartRoutine(FinishAfter(_running, this));
}

Routine Task::FinishAfter(RoutineHandle work, Ref<Task> task) {
    co_await work;
    // A task finished by hand is not reported as Finished again.
    if (task && task->_state != TaskState::Finished) task->Finish();
}

void Task::Pause() {
    if (_state == TaskState::Running) ChangeState(TaskState::Paused);
}

void Task::Resume() {
    if (_state == TaskState::Paused) ChangeState(TaskState::Running);
}

void Task::Stop() {
    // Covers Running and Paused, the two highest states.
    if (_state >= TaskState::Running) ChangeState(TaskState::Terminated);
}

void Task::Finish() {
    ChangeState(TaskState::Finished);
}

void Task::ChangeState(TaskState state) {
    _state = state;
    _running.SetPaused(state == TaskState::Paused);
    if (state < TaskState::Running) _running.Stop();
    onStateChanged(state);
}

}  // namespace Quillbyte
