#include "persistence/SaveWriter.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace Quillbyte {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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

// An outcome as a writer process hands it over: for each result, whether it succeeded, its error number, and the
// length of its message before the message.
void Put(std::string& bytes, const FileResult& result) {
    const std::array<int, 3> head{result.success, result.cause.value(), static_cast<int>(result.message.size())};
    bytes.append(reinterpret_cast<const char*>(head.data()), sizeof head);
    bytes += result.message;
}

bool Take(std::string_view& bytes, FileResult& result) {
    std::array<int, 3> head{};
    if (bytes.size() < sizeof head) return false;
    std::memcpy(head.data(), bytes.data(), sizeof head);
    bytes.remove_prefix(sizeof head);
    if (head[2] < 0 || static_cast<std::size_t>(head[2]) > bytes.size()) return false;
    result = {head[0] != 0, std::string(bytes.substr(0, head[2]))};
    if (head[1] != 0) result.cause = std::error_code(head[1], std::generic_category());
    bytes.remove_prefix(head[2]);
    return true;
}

SaveJob::Outcome Late() {
    const std::error_code late = std::make_error_code(std::errc::timed_out);
    return {.save = {false, "The disk has not finished writing the save yet; it goes on by itself", late}};
}

/// A process that does a job, so that this one can end however long the disk takes: a thread that waits on the disk
/// would hold the process up until it is done.
class WriterProcess {
public:
    explicit WriterProcess(const SaveJob& job) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return;
        _id = fork();
        if (_id == 0) {
            close(ends[0]);
            std::string bytes;
            const SaveJob::Outcome outcome = job();
            Put(bytes, outcome.backup);
            Put(bytes, outcome.save);
            for (std::string_view rest = bytes; !rest.empty();) {
                const ssize_t count = write(ends[1], rest.data(), rest.size());
                if (count <= 0) break;
                rest.remove_prefix(count);
            }
            _exit(0);
        }
        close(ends[1]);
        _answer = _id > 0 ? ends[0] : (close(ends[0]), -1);
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;
    ~WriterProcess() {
        if (_answer >= 0) close(_answer);
    }

    bool Started() const { return _id > 0; }

    /// Nothing if the process has not answered by `deadline`; it then goes on by itself.
    std::optional<SaveJob::Outcome> Await(std::optional<Clock::time_point> deadline) {
        for (std::array<char, 4096> block{};;) {
            // Once the deadline has passed, only what is there already.
            const auto left = deadline
                                  ? std::max(std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()),
                                             std::chrono::milliseconds(0))
                                  : std::chrono::milliseconds(-1);
            pollfd answer{.fd = _answer, .events = POLLIN};
            const int ready = poll(&answer, 1, static_cast<int>(left.count()));
            if (ready == 0) return std::nullopt;
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) break;
            const ssize_t count = read(_answer, block.data(), block.size());
            if (count > 0) {
                _bytes.append(block.data(), count);
            } else if (count == 0 || errno != EINTR) {
                break;
            }
        }
        waitpid(_id, nullptr, 0);
        SaveJob::Outcome outcome;
        std::string_view bytes = _bytes;
        if (!Take(bytes, outcome.backup) || !Take(bytes, outcome.save))
            outcome.save = {false, "The process that wrote the save ended without an answer"};
        return outcome;
    }

private:
    pid_t _id = -1;
    int _answer = -1;
    std::string _bytes;
};

/// Whether the process or thread with this id is this game or works for it: one of its threads, or a writer process
/// that it started, perhaps before a restart within the process.
bool IsOurs(pid_t id) {
    if (id == getpid()) return true;
    std::error_code ignored;
    if (fs::exists(fs::path("/proc/self/task") / std::to_string(id), ignored)) return true;
    std::ifstream status(fs::path("/proc") / std::to_string(id) / "stat");
    const std::string line((std::istreambuf_iterator<char>(status)), std::istreambuf_iterator<char>());
    // "ID (NAME) STATE PARENT ...", where the name may hold anything, brackets too.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return false;
    std::istringstream rest(line.substr(nameEnd + 1));
    std::string state;
    pid_t parent = 0;
    return rest >> state >> parent && parent == getpid();
}

/// The id in a draft's name "FILE.ID.tmp", which is that of the thread that wrote it.
std::optional<pid_t> DraftWriter(std::string_view name, std::string_view file) {
    constexpr std::string_view Ending = ".tmp";
    if (!name.starts_with(file) || !name.ends_with(Ending) || name.size() <= file.size() + 1 + Ending.size())
        return std::nullopt;
    if (name[file.size()] != '.') return std::nullopt;
    const std::string_view digits = name.substr(file.size() + 1, name.size() - file.size() - 1 - Ending.size());
    pid_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(id) : std::nullopt;
}

/// Writes queued jobs on a thread of its own, one after another in the order they came, so that the game's thread
/// never waits for the disk. A job that still waits gives way to a newer one of the same file. The thread lives as long
/// as the process, across restarts within it.
class Behind {
public:
    static Behind& Get() {
        [[clang::no_destroy]] static Behind behind;
        return behind;
    }

    SaveWriter::Ticket Queue(SaveJob job) {
        const std::scoped_lock lock(_mutex);
        const SaveWriter::Ticket ticket = ++_lastTicket;
        const auto older =
            std::ranges::find(_waiting, job.file, [](const Waiting& waiting) { return waiting.job.file; });
        if (older != _waiting.end()) {
            _finished.push_back({older->ticket, std::nullopt});
            _waiting.erase(older);
        }
        _waiting.push_back({ticket, std::move(job)});
        if (!_isRunning) {
            std::thread([this] { Run(); }).detach();
            _isRunning = true;
        }
        _changed.notify_all();
        return ticket;
    }

    std::vector<SaveWriter::Finished> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

    bool IsBusy() {
        const std::scoped_lock lock(_mutex);
        return _isWriting || !_waiting.empty();
    }

    /// Queues the job behind the others and waits for it until the deadline, if there is one: nothing if it is not
    /// done by then, and it is then written later. Once a wait has given up on a job being written, the next waits
    /// only for what is done already, so that the waits of one quit do not add up.
    std::optional<SaveJob::Outcome> QueueAndAwait(SaveJob job, std::optional<Clock::time_point> deadline) {
        const SaveWriter::Ticket ticket = Queue(std::move(job));
        std::unique_lock lock(_mutex);
        const auto done = [&] { return std::ranges::find(_finished, ticket, &SaveWriter::Finished::ticket); };
        const auto isDone = [&] { return done() != _finished.end(); };
        if (!deadline) {
            _changed.wait(lock, isDone);
        } else if (!_changed.wait_until(lock, _hasKeptAWaitWaiting ? Clock::now() : *deadline, isDone)) {
            _hasKeptAWaitWaiting = true;
            return std::nullopt;
        }
        const auto found = done();
        std::optional<SaveJob::Outcome> outcome = found->outcome;
        _finished.erase(found);
        return outcome;
    }

    void AwaitQueued() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_isWriting && _waiting.empty(); });
    }

    void CatchUp(Clock::duration patience) {
        std::unique_lock lock(_mutex);
        while (_isWriting || !_waiting.empty()) {
            if (!_isWriting) {
                _changed.wait(lock);
            } else if (Clock::now() - _writingSince >= patience ||
                       _changed.wait_until(lock, _writingSince + patience) == std::cv_status::timeout) {
                return;
            }
        }
    }

    /// The writer process that a wait gave up on: every later job waits for it first.
    std::unique_ptr<WriterProcess> TakeUnfinished() {
        const std::scoped_lock lock(_mutex);
        return std::move(_unfinished);
    }
    void KeepUnfinished(std::unique_ptr<WriterProcess> writer) {
        const std::scoped_lock lock(_mutex);
        _unfinished = std::move(writer);
    }

private:
    struct Waiting {
        SaveWriter::Ticket ticket;
        SaveJob job;
    };

    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return !_waiting.empty(); });
            Waiting next = std::move(_waiting.front());
            _waiting.pop_front();
            _isWriting = true;
            _writingSince = Clock::now();
            _changed.notify_all();
            std::unique_ptr<WriterProcess> unfinished = std::move(_unfinished);
            lock.unlock();
            if (unfinished) unfinished->Await(std::nullopt);
            SaveJob::Outcome outcome = next.job();
            lock.lock();
            _isWriting = false;
            _hasKeptAWaitWaiting = false;
            _finished.push_back({next.ticket, std::move(outcome)});
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Waiting> _waiting;
    std::vector<SaveWriter::Finished> _finished;
    std::unique_ptr<WriterProcess> _unfinished;
    SaveWriter::Ticket _lastTicket = 0;
    Clock::time_point _writingSince;
    bool _isRunning = false;
    bool _isWriting = false;
    bool _hasKeptAWaitWaiting = false;
};

}  // namespace

SaveJob::Outcome SaveJob::operator()() const {
    const auto touch = [&](const fs::path& path, Operation operation) {
        if (fault) fault(path, operation);
    };
    Outcome outcome;
    if (backup) {
        outcome.backup = Attempt([&] {
            touch(file, Operation::Read);
            if (!fs::is_regular_file(file)) return;  // Nothing sound to keep, and what is there is left.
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

SaveJob::Outcome Write(const SaveJob& job, Patience patience) {
    const auto deadline = patience ? std::optional(Clock::now() + *patience) : std::nullopt;
    Behind& behind = Behind::Get();
    // Behind the queued saves, so that an older one never lands after this one.
    if (behind.IsBusy()) return behind.QueueAndAwait(job, deadline).value_or(Late());
    if (auto unfinished = behind.TakeUnfinished()) {
        // A disk that has already kept one waiting is not waited for again until the game needs it.
        if (!unfinished->Await(patience ? std::optional(Clock::now()) : std::nullopt)) {
            behind.KeepUnfinished(std::move(unfinished));
            return Late();
        }
    }
    if (!patience) return job();

    auto writer = std::make_unique<WriterProcess>(job);
    if (!writer->Started()) return job();
    if (auto outcome = writer->Await(deadline)) return *outcome;
    behind.KeepUnfinished(std::move(writer));
    return Late();
}

Ticket Queue(SaveJob job) {
    return Behind::Get().Queue(std::move(job));
}

std::vector<Finished> TakeFinished() {
    return Behind::Get().TakeFinished();
}

void AwaitQueued() {
    Behind::Get().AwaitQueued();
}

void CatchUp(Clock::duration patience) {
    Behind::Get().CatchUp(patience);
}

int ClearStaleDrafts(const fs::path& file) {
    const std::string name = file.filename().string();
    int cleared = 0;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const auto writer = DraftWriter(entry->path().filename().string(), name);
        std::error_code ignored;
        if (writer && !IsOurs(*writer) && fs::remove(entry->path(), ignored)) ++cleared;
    }
    return cleared;
}

}  // namespace SaveWriter
}  // namespace Quillbyte
