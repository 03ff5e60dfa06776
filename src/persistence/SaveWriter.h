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
/// file, dated by the game's clock. It owns all that it uses and logs nothing, so that it can be left to end by itself
/// on another thread, even after the game.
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

/// Does the saves' work on the disk on a thread of its own, one job at a time in the order given, for every slot and
/// every run of the game in the process, so that a job that was given up on can never land after a later one.
namespace SaveWriter {

using Patience = std::optional<std::chrono::steady_clock::duration>;

/// Waits for the job for at most `patience`, or without it for as long as the disk takes. A job that the wait gives up
/// on still ends by itself; its outcome then is lost, and the save is answered as failed with `std::errc::timed_out`.
SaveJob::Outcome Write(SaveJob job, Patience patience = {});

}  // namespace SaveWriter
}  // namespace Quillbyte
