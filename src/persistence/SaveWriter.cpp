#include "persistence/SaveWriter.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <poll.h>
#include <sys/syscall.h>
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

/// A descriptor that becomes readable once the process has ended, or -1.
int EndOf(pid_t process) {
    return static_cast<int>(syscall(SYS_pidfd_open, process, 0));
}

/// Whether this system can tell one process when another has ended, which a writer process needs to keep to the order
/// of the saves.
bool CanAwaitOtherProcesses() {
    static const bool can = [] {
        const int self = EndOf(getpid());
        return self >= 0 && close(self) == 0;
    }();
    return can;
}

/// A process that does jobs, so that this one can end however long the disk takes: a thread that waits on the disk
/// would hold the process up until it is done, and the process's end would take the thread's work with it.
class WriterProcess {
public:
    /// It begins once `after`, if there is one, has ended.
    WriterProcess(const std::vector<SaveJob>& jobs, const WriterProcess* after) {
        if (!CanAwaitOtherProcesses()) return;
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return;
        _id = fork();
        if (_id == 0) {
            close(ends[0]);
            Run(jobs, after, ends[1]);
        }
        close(ends[1]);
        _end = _id > 0 ? EndOf(_id) : -1;
        _answer = _id > 0 ? ends[0] : (close(ends[0]), -1);
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;
    ~WriterProcess() {
        if (_answer >= 0) close(_answer);
        if (_end >= 0) close(_end);
        if (_id > 0) waitpid(_id, nullptr, WNOHANG);
    }

    bool Started() const { return _id > 0 && _end >= 0; }

    /// Whether the process has ended by `deadline`; without one, it waits as long as that takes. Any thread may ask,
    /// and so may a later writer process.
    bool HasEnded(std::optional<Clock::time_point> deadline) const {
        for (;;) {
            pollfd end{.fd = _end, .events = POLLIN};
            const int ready = poll(&end, 1, Timeout(deadline));
            if (ready >= 0 || errno != EINTR) return ready != 0;
        }
    }

    /// The outcome of each job, in order, or nothing if the process has not answered by `deadline`; it then goes on by
    /// itself. Only for whoever started it, and only once.
    std::optional<std::vector<SaveJob::Outcome>> Answer(std::optional<Clock::time_point> deadline, std::size_t count) {
        std::string bytes;
        for (std::array<char, 4096> block{};;) {
            pollfd answer{.fd = _answer, .events = POLLIN};
            const int ready = poll(&answer, 1, Timeout(deadline));
            if (ready == 0) return std::nullopt;
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) break;
            const ssize_t read = ::read(_answer, block.data(), block.size());
            if (read > 0) {
                bytes.append(block.data(), read);
            } else if (read == 0 || errno != EINTR) {
                break;
            }
        }
        waitpid(_id, nullptr, 0);
        std::vector<SaveJob::Outcome> outcomes(count);
        std::string_view rest = bytes;
        for (SaveJob::Outcome& outcome : outcomes) {
            if (!Take(rest, outcome.backup) || !Take(rest, outcome.save))
                outcome.save = {false, "The process that wrote the save ended without an answer"};
        }
        return outcomes;
    }

private:
    /// Once the deadline has passed, only what is there already.
    static int Timeout(std::optional<Clock::time_point> deadline) {
        if (!deadline) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
        return static_cast<int>(std::max(left, std::chrono::milliseconds(0)).count());
    }

    [[noreturn]] static void Run(const std::vector<SaveJob>& jobs, const WriterProcess* after, int answer) {
        // A hang-up or an interrupt of the game's terminal reaches the whole group, and must not cut a save off.
        for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE}) std::signal(signal, SIG_IGN);
        if (after) after->HasEnded(std::nullopt);
        std::string bytes;
        for (const SaveJob& job : jobs) {
            const SaveJob::Outcome outcome = job();
            Put(bytes, outcome.backup);
            Put(bytes, outcome.save);
        }
        // Those of the jobs that the game's thread gave up, and of a game killed before.
        for (const SaveJob& job : jobs) {
            SaveWriter::ClearStaleDrafts(job.file);
            if (job.backup) SaveWriter::ClearStaleDrafts(*job.backup);
        }
        for (std::string_view rest = bytes; !rest.empty();) {
            const ssize_t count = write(answer, rest.data(), rest.size());
            if (count <= 0) break;
            rest.remove_prefix(count);
        }
        _exit(0);
    }

    pid_t _id = -1;
    int _answer = -1;
    /// Readable once the process has ended.
    int _end = -1;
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
        return IsBusyLocked();
    }

    /// Queues the job behind the others and waits until it is written.
    SaveJob::Outcome QueueAndAwait(SaveJob job) {
        const SaveWriter::Ticket ticket = Queue(std::move(job));
        std::unique_lock lock(_mutex);
        const auto done = [&] { return std::ranges::find(_finished, ticket, &SaveWriter::Finished::ticket); };
        _changed.wait(lock, [&] { return done() != _finished.end(); });
        const auto found = done();
        // Only a job handed to a writer process is not written here, and only a save with patience hands it over.
        SaveJob::Outcome outcome = found->outcome.value_or(Late());
        _finished.erase(found);
        return outcome;
    }

    void AwaitQueued() {
        std::shared_ptr<WriterProcess> last;
        {
            std::unique_lock lock(_mutex);
            // A job given up too, which has yet to delete its draft.
            _changed.wait(lock, [this] { return !_underWay && _waiting.empty(); });
            last = _lastWriter;
        }
        if (last) last->HasEnded(std::nullopt);
    }

    void CatchUp(Clock::duration patience) {
        std::unique_lock lock(_mutex);
        while (IsBusyLocked()) {
            if (!IsWritingOwnJob()) {
                _changed.wait(lock);
            } else if (Clock::now() - _writingSince >= patience ||
                       _changed.wait_until(lock, _writingSince + patience) == std::cv_status::timeout) {
                return;
            }
        }
    }

    std::shared_ptr<WriterProcess> LastWriter() {
        const std::scoped_lock lock(_mutex);
        return _lastWriter;
    }

    /// What a writer process takes over: the queued jobs, the one under way among them, and then `job`, which takes
    /// the place of those of its file.
    struct HandedOver {
        std::vector<SaveJob> jobs;
        /// Of the jobs before `job`, which answer by `Finish`.
        std::vector<SaveWriter::Ticket> tickets;
        std::shared_ptr<WriterProcess> writer;
        /// The writer before it, if it had not ended.
        bool isBehindAnother = false;
    };

    /// Hands the queued jobs and `job` to a writer process, which begins once the last one has ended. The job under
    /// way here is given up before its bytes take a file's place, unless they have already.
    HandedOver HandOver(SaveJob job) {
        const std::scoped_lock lock(_mutex);
        HandedOver handed;
        const auto take = [&](SaveWriter::Ticket ticket, SaveJob taken) {
            if (taken.file == job.file) {
                _finished.push_back({ticket, std::nullopt});
                return;
            }
            handed.tickets.push_back(ticket);
            handed.jobs.push_back(std::move(taken));
        };
        if (_underWay && !_underWay->isGivenUp) {
            const std::scoped_lock placing(_placing);
            _underWay->isGivenUp = true;
            take(_underWay->ticket, _underWay->job);
        }
        for (Waiting& waiting : _waiting) take(waiting.ticket, std::move(waiting.job));
        _waiting.clear();
        handed.jobs.push_back(std::move(job));
        handed.isBehindAnother = _lastWriter && !_lastWriter->HasEnded(Clock::now());
        handed.writer = std::make_shared<WriterProcess>(handed.jobs, _lastWriter.get());
        if (handed.writer->Started()) _lastWriter = handed.writer;
        _changed.notify_all();
        return handed;
    }

    /// Tells how the jobs handed over went.
    void Finish(const std::vector<SaveWriter::Ticket>& tickets, const std::vector<SaveJob::Outcome>& outcomes) {
        const std::scoped_lock lock(_mutex);
        for (std::size_t i = 0; i < tickets.size(); ++i) _finished.push_back({tickets[i], outcomes.at(i)});
        _changed.notify_all();
    }

private:
    struct Waiting {
        SaveWriter::Ticket ticket;
        SaveJob job;
    };
    struct UnderWay {
        SaveWriter::Ticket ticket;
        SaveJob job;
        /// Set, under `_placing`, once a writer process has taken the job over.
        std::atomic<bool> isGivenUp = false;
    };

    /// A job given up goes on only until it sees so, and then leaves the files as they are.
    bool IsWritingOwnJob() const { return _underWay && !_underWay->isGivenUp; }
    bool IsBusyLocked() const { return IsWritingOwnJob() || !_waiting.empty(); }

    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return !_waiting.empty(); });
            Waiting next = std::move(_waiting.front());
            _waiting.pop_front();
            const auto underWay = std::make_shared<UnderWay>(next.ticket, std::move(next.job));
            _underWay = underWay;
            _writingSince = Clock::now();
            const std::shared_ptr<WriterProcess> before = _lastWriter;
            _changed.notify_all();
            lock.unlock();
            if (before) before->HasEnded(std::nullopt);
            std::optional<SaveJob::Outcome> outcome;
            if (!underWay->isGivenUp)
                outcome = underWay->job([&](const fs::path& draft, const fs::path& path) {
                    const std::scoped_lock placing(_placing);
                    if (underWay->isGivenUp)
                        throw fs::filesystem_error("is written by another process", path,
                                                   std::make_error_code(std::errc::operation_canceled));
                    fs::rename(draft, path);
                });
            lock.lock();
            _underWay.reset();
            // A job given up is answered by the writer process that took it over.
            if (!underWay->isGivenUp) _finished.push_back({underWay->ticket, std::move(outcome)});
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    /// Held while the job under way puts a file in place, and while it is given up.
    std::mutex _placing;
    std::condition_variable _changed;
    std::deque<Waiting> _waiting;
    std::shared_ptr<UnderWay> _underWay;
    std::vector<SaveWriter::Finished> _finished;
    /// The writer process started last: every later job waits for it first.
    std::shared_ptr<WriterProcess> _lastWriter;
    SaveWriter::Ticket _lastTicket = 0;
    Clock::time_point _writingSince;
    bool _isRunning = false;
};

}  // namespace

SaveJob::Outcome SaveJob::operator()(const Engine::PutInPlace& putInPlace) const {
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
            FileHelper::WriteDated(*backup, last, writtenAt, putInPlace);
        });
    }
    outcome.save = Attempt([&] {
        touch(file, Operation::Write);
        FileHelper::WriteDated(file, bytes, writtenAt, putInPlace);
    });
    return outcome;
}

namespace SaveWriter {

SaveJob::Outcome Write(const SaveJob& job, Patience patience) {
    Behind& behind = Behind::Get();
    if (!patience) {
        // Behind the queued saves and the writer processes, so that an older save never lands after this one.
        if (behind.IsBusy()) return behind.QueueAndAwait(job);
        if (const auto last = behind.LastWriter()) last->HasEnded(std::nullopt);
        return job();
    }
    const auto deadline = Clock::now() + *patience;
    Behind::HandedOver handed = behind.HandOver(job);
    std::optional<std::vector<SaveJob::Outcome>> outcomes;
    if (handed.writer->Started()) {
        // The waits of one quit do not add up: a writer still busy with an earlier save keeps this one waiting too.
        outcomes = handed.writer->Answer(handed.isBehindAnother ? Clock::now() : deadline, handed.jobs.size());
    } else {
        // Without a process of its own, here, however long the disk takes.
        AwaitQueued();
        outcomes.emplace();
        for (const SaveJob& each : handed.jobs) outcomes->push_back(each());
    }
    if (!outcomes) outcomes.emplace(handed.jobs.size(), Late());
    behind.Finish(handed.tickets, *outcomes);
    return outcomes->back();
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
