#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "persistence/FileHelper.h"

namespace Quillbyte {

/// What a save does on the disk: the file's last bytes go to the backup, if there is one, and then the new bytes to the
/// file, dated by the game's clock. It owns all that it uses and logs nothing, so that another process can do it.
struct SaveJob {
    enum class Operation { Read, Write };
    /// Runs before each operation on the disk, and may hold it up or throw `std::filesystem::filesystem_error`. Only
    /// tests give one, to play a disk that hangs or fails.
    using Fault = std::function<void(const std::filesystem::path&, Operation)>;

    struct Outcome {
        FileResult backup{true, "Success"};
        FileResult save;
    };

    std::filesystem::path file;
    std::optional<std::filesystem::path> backup;
    std::string bytes;
    Engine::DateTime writtenAt;
    Fault fault;

    Outcome operator()() const;
};

/// Does the saves' work on the disk, one job after another.
namespace SaveWriter {

using Patience = std::optional<std::chrono::steady_clock::duration>;

/// Without patience the job is done here, for as long as the disk takes. With it, a process of its own does it, so
/// that the game can end, when it must, without waiting for a disk that hangs: a wait that runs out leaves that
/// process to finish by itself, leaving the file as it was or as it is now, and answers the save as failed with
/// `std::errc::timed_out`. The next save waits for that process first, so that an older save never lands after it;
/// one with patience does not wait at all, and is late too.
SaveJob::Outcome Write(const SaveJob& job, Patience patience = {});

}  // namespace SaveWriter
}  // namespace Quillbyte
