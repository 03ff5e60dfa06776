#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    /// The new bytes of the backup and the file take their places by `putInPlace`, if there is one.
    Outcome operator()(const Engine::PutInPlace& putInPlace = {}) const;
};

/// Does the saves' work on the disk, one job after another.
namespace SaveWriter {

using Patience = std::optional<std::chrono::steady_clock::duration>;
/// Names a queued job.
using Ticket = std::uint64_t;

/// A queued job that the writer is done with: its outcome, or none when a newer job of the same file took its place
/// before its bytes took the file's.
struct Finished {
    Ticket ticket = 0;
    std::optional<SaveJob::Outcome> outcome;
};

/// Without patience the job is done here, for as long as the disk takes, after the queued jobs and the writer
/// processes before it. With it, a process of its own does it, so that the game can end, when it must, without waiting
/// for a disk that hangs. That process takes over the queued jobs too, the one under way among them, and outlives the
/// game: whatever the game asked for is written, and of each file the newest bytes, which this job's are for its file.
/// A wait that runs out leaves the process to finish by itself, and answers the save as failed with
/// `std::errc::timed_out`. The next writer process waits for it first, so that an older save never lands after a newer
/// one; while one is unfinished, a save with patience does not wait for its own at all, and is late too.
SaveJob::Outcome Write(const SaveJob& job, Patience patience = {});

/// Hands the job to a thread that writes the queued jobs in order, and returns at once. A job of the same file that
/// still waits gives way to this one.
Ticket Queue(SaveJob job);
/// The queued jobs that the writer has finished since the last call, in the order it finished them.
std::vector<Finished> TakeFinished();

/// Waits until the thread that writes the queued jobs is done with them, and every writer process has ended, for as
/// long as the disk takes.
void AwaitQueued();
/// Waits until the queued jobs are written, though not for one that has been under way for `patience`. Only for a
/// game stepped ahead of real time, so that a save answers in the frames that it would take on a healthy disk.
void CatchUp(std::chrono::steady_clock::duration patience);

/// Deletes the drafts "FILE.ID.tmp" beside the file that no thread of this game, nor a writer process that it
/// started, is writing: those of a game that was killed together with its writer. Only for a folder that this game
/// holds, so that no other game writes there. Answers with how many it deleted.
int ClearStaleDrafts(const std::filesystem::path& file);

}  // namespace SaveWriter
}  // namespace Quillbyte
