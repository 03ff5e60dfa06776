#include "persistence/SaveWriter.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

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

/// The writer that a wait gave up on. The next save waits for it first, so that it can never land after a later one.
std::unique_ptr<WriterProcess>& Unfinished() {
    [[clang::no_destroy]] static std::unique_ptr<WriterProcess> writer;
    return writer;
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
    if (auto& unfinished = Unfinished()) {
        // A disk that has already kept one waiting is not waited for again until the game needs it.
        if (!unfinished->Await(patience ? std::optional(Clock::now()) : std::nullopt)) return Late();
        unfinished.reset();
    }
    if (!patience) return job();

    auto writer = std::make_unique<WriterProcess>(job);
    if (!writer->Started()) return job();
    if (auto outcome = writer->Await(deadline)) return *outcome;
    Unfinished() = std::move(writer);
    return Late();
}

}  // namespace SaveWriter
}  // namespace Quillbyte
