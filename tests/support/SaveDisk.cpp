#include "support/SaveDisk.h"

#include <new>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>

namespace Testing {

using Quillbyte::SaveJob;

SaveJob::Fault RefusingSaveDisk(std::errc cause) {
    return [cause](const std::filesystem::path& path, SaveJob::Operation operation) {
        if (operation == SaveJob::Operation::Write)
            throw std::filesystem::filesystem_error("cannot write", path, std::make_error_code(cause));
    };
}

HangingSaveDisk::HangingSaveDisk(std::chrono::milliseconds delay) : _delay(delay) {
    void* shared = mmap(nullptr, sizeof(State), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::bad_alloc();
    _state = {new (shared) State, [](State* state) { munmap(state, sizeof(State)); }};
}

HangingSaveDisk::~HangingSaveDisk() {
    LetGo();
    // A process that the game left writing is this one's child, and is done before the test's folder goes: else it
    // could make the folders of its save again once they are gone.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < end;) {
        const pid_t ended = waitpid(-1, nullptr, WNOHANG);
        if (ended < 0) break;
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

SaveJob::Fault HangingSaveDisk::Fault() const {
    return [state = _state, delay = _delay](const std::filesystem::path&, SaveJob::Operation) {
        const auto end = std::chrono::steady_clock::now() + delay;
        const auto isHeld = [&] {
            return !state->isLetGo.load() &&
                   (std::chrono::steady_clock::now() < end || state->endedProcess.load() == getpid());
        };
        while (isHeld()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
}

}  // namespace Testing
