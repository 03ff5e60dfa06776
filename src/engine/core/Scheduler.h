#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

/// Steps every running routine, in the order they were started.
class Scheduler {
public:
    ~Scheduler();

    /// Lists a routine without running it yet, so that its owner can file the handle before the first step.
    RoutineHandle Add(Routine routine);
    static void Begin(const RoutineHandle& handle);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    friend class RoutineHandle;
    friend struct PromiseWait;

    static void Resume(std::shared_ptr<RunningRoutine> running);
    static void Finish(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace Engine
