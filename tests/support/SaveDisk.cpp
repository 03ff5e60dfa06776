#include "support/SaveDisk.h"

namespace Testing {

using Quillbyte::SaveJob;

SaveJob::Fault RefusingSaveDisk(std::errc cause) {
    return [cause](const std::filesystem::path& path, SaveJob::Operation operation) {
        if (operation == SaveJob::Operation::Write)
            throw std::filesystem::filesystem_error("cannot write", path, std::make_error_code(cause));
    };
}

SaveJob::Fault HangingSaveDisk::Fault() const {
    return [state = _state](const std::filesystem::path&, SaveJob::Operation) {
        std::unique_lock lock(state->mutex);
        state->changed.wait_for(lock, state->delay, [&] { return state->isLetGo; });
    };
}

void HangingSaveDisk::LetGo() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->isLetGo = true;
    }
    _state->changed.notify_all();
}

}  // namespace Testing
