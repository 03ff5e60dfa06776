#include "persistence/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Files.h"

namespace Quillbyte {
namespace {

namespace fs = std::filesystem;

/// A save is a small fraction of this.
constexpr std::uintmax_t LargestBackup = 8 * 1024 * 1024;

FileResult Attempt(const auto& operation) {
    try {
        operation();
        return {true, "Success"};
    } catch (const fs::filesystem_error& error) {
        return {false, error.what(), error.code()};
    } catch (const std::exception& error) {
        return {false, error.what()};
    }
}

struct Task {
    SaveJob job;
    std::optional<SaveJob::Outcome> outcome;
};

/// What the thread uses. It lives as long as the process, which may end while a job hangs on the disk.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Task>> waiting;

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return !waiting.empty(); });
            const std::shared_ptr<Task> task = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            SaveJob::Outcome outcome = task->job();
            lock.lock();
            task->outcome = std::move(outcome);
            changed.notify_all();
        }
    }
};

/// The process's queue, with its thread. A child that a fork made has no thread, and its copy of the parent's queue
/// may be in the middle of a wait: that one is left alone, and the child gets its own.
std::shared_ptr<Queue> TheQueue() {
    [[clang::no_destroy]] static std::shared_ptr<Queue> queue;
    [[clang::no_destroy]] static std::vector<std::shared_ptr<Queue>> parents;
    static pid_t servedIn = 0;
    if (std::exchange(servedIn, getpid()) != getpid()) {
        if (queue) parents.push_back(std::move(queue));
        queue = std::make_shared<Queue>();
        std::thread([queue = queue] { queue->Serve(); }).detach();
    }
    return queue;
}

}  // namespace

SaveJob::Outcome SaveJob::operator()() const {
    const auto touch = [&](const fs::path& path, Operation operation) {
        if (fault) fault(path, operation);
    };
    Outcome outcome;
    if (backup) {
        outcome.backup = Attempt([&] {
            touch(file, Operation::Read);
            if (!fs::exists(file)) return;
            std::string last = Engine::ReadFile(file, LargestBackup);
            touch(*backup, Operation::Write);
            FileHelper::WriteDated(*backup, last, writtenAt);
        });
    }
    outcome.save = Attempt([&] {
        touch(file, Operation::Write);
        FileHelper::WriteDated(file, bytes, writtenAt);
    });
    return outcome;
}

namespace SaveWriter {

SaveJob::Outcome Write(SaveJob job, Patience patience) {
    const std::shared_ptr<Queue> queue = TheQueue();
    const auto task = std::make_shared<Task>(Task{std::move(job)});
    std::unique_lock lock(queue->mutex);
    queue->waiting.push_back(task);
    queue->changed.notify_all();

    const auto isDone = [&] { return task->outcome.has_value(); };
    if (!patience) {
        queue->changed.wait(lock, isDone);
    } else if (!queue->changed.wait_for(lock, *patience, isDone)) {
        const std::error_code late = std::make_error_code(std::errc::timed_out);
        return {.save = {false, "The disk has not finished writing the save", late}};
    }
    return std::move(*task->outcome);
}

}  // namespace SaveWriter
}  // namespace Quillbyte
