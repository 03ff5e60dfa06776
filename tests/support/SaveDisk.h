#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <system_error>

#include "persistence/SaveWriter.h"

namespace Testing {

/// The save's disk refuses every write with `cause`, as a full disk or a folder that may not be written would.
Quillbyte::SaveJob::Fault RefusingSaveDisk(std::errc cause);

/// Holds every operation on the save's disk for a long time, as a disk that hangs would, until it is let go: at the
/// latest when it ends. That reaches a process that the game left writing, too, which its end waits for, so that it
/// cannot outlive the test.
class HangingSaveDisk {
public:
    explicit HangingSaveDisk(std::chrono::seconds delay);
    HangingSaveDisk(const HangingSaveDisk&) = delete;
    HangingSaveDisk& operator=(const HangingSaveDisk&) = delete;
    ~HangingSaveDisk();

    Quillbyte::SaveJob::Fault Fault() const;
    void LetGo() { _isLetGo->store(true); }

private:
    std::chrono::seconds _delay;
    /// In memory that a fork shares, kept for as long as a fault holds it, such as one that a writer thread still runs.
    std::shared_ptr<std::atomic<bool>> _isLetGo;
};

}  // namespace Testing
