#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Refusal.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t LongestFileName = 200;
constexpr size_t ReadBlockSize = 64 * 1024;

constexpr mode_t ReadableByAnyone = 0666;
constexpr mode_t ReadableByItsOwner = 0600;

void RequireRegular(const fs::path& path, const struct stat& status) {
    if (S_ISREG(status.st_mode)) return;
    const std::error_code cause(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category());
    throw fs::filesystem_error("is not a regular file", path, cause);
}

/// An open file whose failures are thrown. The standard streams can neither flush to the disk nor say what went wrong.
class OpenFile {
public:
    OpenFile(fs::path path, int flags, mode_t mode = ReadableByAnyone)
        : _path(std::move(path)), _handle(open(_path.c_str(), flags | O_CLOEXEC, mode)) {
        if (_handle < 0) Fail("cannot open");
    }
    ~OpenFile() { close(_handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Refuses anything but a regular file of at most `largest` bytes, before reading or writing any of it.
    void RequireRegularFile(std::uintmax_t largest = LargestFileRead) const {
        struct stat status {};
        if (fstat(_handle, &status) != 0) Fail("cannot read");
        RequireRegular(_path, status);
        if (static_cast<std::uintmax_t>(status.st_size) > largest) Fail("is too large", EFBIG);
        // Opened without waiting, as a pipe would make it wait; reads and writes of a regular file wait as usual.
        fcntl(_handle, F_SETFL, fcntl(_handle, F_GETFL) & ~O_NONBLOCK);
    }

    /// Reads to the end, though never more than `largest` bytes, should the file grow meanwhile.
    std::string ReadAll(std::uintmax_t largest) const {
        std::string bytes;
        std::array<char, ReadBlockSize> block;
        while (const ssize_t count = read(_handle, block.data(), block.size())) {
            if (count > 0) bytes.append(block.data(), count);
            if (count < 0 && errno != EINTR) Fail("cannot read");
            if (bytes.size() > largest) Fail("is too large", EFBIG);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_handle, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("cannot write");
        }
    }

    void FlushToDisk() const {
        // Some file systems cannot flush a folder, and say so with EINVAL.
        if (fsync(_handle) != 0 && errno != EINVAL) Fail("cannot flush");
    }

private:
    [[noreturn]] void Fail(const char* what, int error = errno) const {
        const std::error_code cause(error, std::generic_category());
        throw fs::filesystem_error(what, _path, cause);
    }

    fs::path _path;
    int _handle;
};

/// Where a file's new bytes are written before they take its name. The thread id makes the name unique, so that two
/// writers of one file cannot mix their bytes.
fs::path DraftOf(const fs::path& path) {
    return fs::path(path) += "." + std::to_string(gettid()) + ".tmp";
}

/// Why a file was refused, in words that finish a sentence about it.
std::string WhyRefused(const std::error_code& cause, std::uintmax_t largest, std::string_view failing = "read") {
    switch (std::errc(cause.value())) {
        case std::errc::is_a_directory: return "is a folder";
        case std::errc::invalid_argument: return "is not a regular file";
        case std::errc::file_too_large: return fmt::format("holds more than {} bytes", largest);
        default: return fmt::format("cannot be {}: {}", failing, cause.message());
    }
}

/// Writes to a regular file without flushing it, making it when it is missing.
void WriteUnflushed(const fs::path& path, std::string_view bytes, int flags) {
    fs::create_directories(fs::absolute(path).parent_path());
    RequireRegularOrMissing(path);
    // Without waiting, should a pipe take the file's place meanwhile; what is opened is then refused by its kind.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_NONBLOCK | flags);
    file.RequireRegularFile();
    file.WriteAll(bytes);
}

}  // namespace

std::string ReadFile(const fs::path& path, std::uintmax_t largest) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegularFile(largest);
    return file.ReadAll(largest);
}

std::optional<std::string> TryReadFile(const fs::path& path, std::uintmax_t largest) {
    try {
        return ReadFile(path, largest);
    } catch (const fs::filesystem_error& error) {
        RefuseWithoutDescriptors(path, error.code());
        if (error.code() != std::errc::no_such_file_or_directory) {
            Log::Warning("{} is left unread, as it {}; going on without it", path.string(),
                         WhyRefused(error.code(), largest));
        }
        return std::nullopt;
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, Readers readers, const PutInPlace& putInPlace) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = DraftOf(path);
    fs::create_directories(folder);
    RequireRegularOrMissing(path);
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC,
                            readers == Readers::OwnerOnly ? ReadableByItsOwner : ReadableByAnyone);
        file.WriteAll(bytes);
        file.FlushToDisk();
        putInPlace ? putInPlace(draft, path) : fs::rename(draft, path);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    WriteUnflushed(path, bytes, O_APPEND);
}

void OverwriteFile(const fs::path& path, std::string_view bytes) {
    WriteUnflushed(path, bytes, O_TRUNC);
}

void WarnLeftAsItIs(const fs::path& path, const std::error_code& cause) {
    Log::Warning("{} is left as it is, as it {}; going on without it", path.string(), WhyRefused(cause, 0));
}

void RefuseWithoutDescriptors(const fs::path& path, const std::error_code& cause) {
    if (cause != std::errc::too_many_files_open && cause != std::errc::too_many_files_open_in_system) return;
    Log::Fatal({"refusals.unreadable", "The game cannot read {0}: {1}.", {Plain(path.string()), CauseOf(cause)}});
}

void RequireRegularOrMissing(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) RequireRegular(path, status);
}

std::optional<std::string> KeptFile::Read() {
    if (_isLeftAlone) return std::nullopt;
    try {
        return ReadFile(_path, _largest);
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        RefuseWithoutDescriptors(_path, error.code());
        _isLeftAlone = true;
        Warn(error, "read");
        return std::nullopt;
    }
}

bool KeptFile::Change(const std::function<void(const fs::path&)>& change) {
    if (_isLeftAlone) return false;
    try {
        change(_path);
        return true;
    } catch (const fs::filesystem_error& error) {
        RefuseWithoutDescriptors(_path, error.code());
        const auto kind = std::errc(error.code().value());
        _isLeftAlone = kind == std::errc::is_a_directory || kind == std::errc::invalid_argument;
        Warn(error, "written");
        return false;
    }
}

bool KeptFile::Write(std::string_view bytes, Readers readers) {
    return Change([&](const fs::path& path) { WriteFileAtomically(path, bytes, readers); });
}

bool KeptFile::Append(std::string_view bytes) {
    return Change([&](const fs::path& path) { AppendToFile(path, bytes); });
}

bool KeptFile::Overwrite(std::string_view bytes) {
    return Change([&](const fs::path& path) { OverwriteFile(path, bytes); });
}

bool KeptFile::Remove() {
    return Change([](const fs::path& path) {
        RequireRegularOrMissing(path);
        fs::remove(path);
    });
}

void KeptFile::Warn(const fs::filesystem_error& error, std::string_view failing) {
    if (std::exchange(_hasWarned, true)) return;
    const char* outcome = _isLeftAlone ? "is left as it is" : "is not kept up to date";
    // What is in the way may be another file, such as the folder or a file that this one becomes.
    const fs::path& cause = error.path1();
    const std::string subject = cause.empty() || cause == _path || cause == DraftOf(_path) ? "it" : cause.string();
    Log::Warning("{} {}, as {} {}; going on without it", _path.string(), outcome, subject,
                 WhyRefused(error.code(), _largest, failing));
}

bool IsSafeFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name.size() <= LongestFileName && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

bool IsSafeRelativePath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return IsSafeFileName(path);
    return IsSafeFileName(path.substr(0, slash)) && IsSafeRelativePath(path.substr(slash + 1));
}

}  // namespace Engine
