#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>

#include "persistence/SaveWriter.h"

namespace Testing {

/// The save's disk refuses every write with `cause`, as a full disk or a folder that may not be written would.
Quillbyte::SaveJob::Fault RefusingSaveDisk(std::errc cause);

/// Holds every operation on the save's disk for a long time, as a disk that hangs would, until it is let go: at the
/// latest when it ends, so that a save that a test left behind cannot hold up the next test.
class HangingSaveDisk {
public:
    explicit HangingSaveDisk(std::chrono::seconds delay) : _state(std::make_shared<State>(delay)) {}
    HangingSaveDisk(const HangingSaveDisk&) = delete;
    HangingSaveDisk& operator=(const HangingSaveDisk&) = delete;
    ~HangingSaveDisk() { LetGo(); }

    Quillbyte::SaveJob::Fault Fault() const;
    void LetGo();

private:
    struct State {
        explicit State(std::chrono::seconds delay) : delay(delay) {}
        std::chrono::seconds delay;
        std::mutex mutex;
        std::condition_variable changed;
        bool isLetGo = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Testing
