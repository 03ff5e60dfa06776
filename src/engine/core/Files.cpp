#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t LongestFileName = 200;
constexpr size_t ReadBlockSize = 64 * 1024;

/// An open file whose failures are thrown. The standard streams can neither flush to the disk nor say what went wrong.
class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)), _handle(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_handle < 0) Fail("cannot open");
    }
    ~OpenFile() { close(_handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Refuses anything but a regular file of at most `largest` bytes, before reading any of it.
    void RequireRegularFile(std::uintmax_t largest) const {
        struct stat status {};
        if (fstat(_handle, &status) != 0) Fail("cannot read");
        if (!S_ISREG(status.st_mode)) Fail("is not a regular file", S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        if (static_cast<std::uintmax_t>(status.st_size) > largest) Fail("is too large", EFBIG);
        // Opened without waiting, as a pipe would make it wait; reads of a regular file wait as usual.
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

/// Why a read failed, in words that finish a sentence about the file.
std::string WhyRefused(const fs::filesystem_error& error, std::uintmax_t largest) {
    switch (std::errc(error.code().value())) {
        case std::errc::is_a_directory: return "is a folder";
        case std::errc::invalid_argument: return "is not a regular file";
        case std::errc::file_too_large: return fmt::format("holds more than {} bytes", largest);
        default: return "cannot be read: " + error.code().message();
    }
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
        if (error.code() != std::errc::no_such_file_or_directory) {
            Log::Warning("{} is left unread, as it {}; going on without it", path.string(), WhyRefused(error, largest));
        }
        return std::nullopt;
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    // The thread id makes the name unique, so that two writers of one file cannot mix their bytes.
    const fs::path draft = fs::path(path) += "." + std::to_string(gettid()) + ".tmp";
    fs::create_directories(folder);
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.FlushToDisk();
        fs::rename(draft, path);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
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
