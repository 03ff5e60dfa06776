#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "persistence/SaveWriter.h"

namespace Testing {

/// The save's disk refuses every write with `cause`, as a full disk or a folder that may not be written would.
Quillbyte::SaveJob::Fault RefusingSaveDisk(std::errc cause);

/// Holds every operation on the save's disk for a long time, as a disk that hangs would, or a while, as a slow one
/// would, until it is let go: at the latest when it ends. That reaches a process that the game left writing, too,
/// which its end waits for, so that it cannot outlive the test.
class HangingSaveDisk {
public:
    explicit HangingSaveDisk(std::chrono::milliseconds delay);
    HangingSaveDisk(const HangingSaveDisk&) = delete;
    HangingSaveDisk& operator=(const HangingSaveDisk&) = delete;
    ~HangingSaveDisk();

    Quillbyte::SaveJob::Fault Fault() const;
    void LetGo() { _state->isLetGo.store(true); }
    /// From now on the operations of this process never end until the disk is let go, as though the process had ended
    /// during them: a thread of the game does no more, while a writer process that it started goes on.
    void EndThisProcess() { _state->endedProcess.store(getpid()); }

private:
    struct State {
        std::atomic<bool> isLetGo = false;
        std::atomic<pid_t> endedProcess = 0;
    };
    std::chrono::milliseconds _delay;
    /// In memory that a fork shares, kept for as long as a fault holds it, such as one that a writer thread still runs.
    std::shared_ptr<State> _state;
};

}  // namespace Testing
