#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The most that a read takes unless its caller sets a smaller bound.
constexpr std::uintmax_t LargestFileRead = 64 * 1024 * 1024;

/// The bytes of a regular file of at most `largest` bytes. Throws `std::filesystem::filesystem_error` when it cannot be
/// opened or read, is no regular file (a folder, a device, a pipe: never waited on) or is larger.
std::string ReadFile(const std::filesystem::path& path, std::uintmax_t largest = LargestFileRead);

/// The bytes of a file, or nothing when `ReadFile` would throw: silently when the file is not there, and otherwise with
/// one warning that names the file and the reason.
std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::uintmax_t largest = LargestFileRead);

/// Who may read a file that the game writes.
enum class Readers { Anyone, OwnerOnly };

/// Replaces a file, making its folder when needed. Whenever the process or the power stops, the file holds either its
/// old bytes or all the new ones. Throws `std::filesystem::filesystem_error` and keeps the old bytes when the write
/// fails, or when what is there is no regular file (a folder, a device, a pipe), which is left as it is. The flushed
/// draft takes the file's place by `putInPlace`, if there is one, and otherwise by a rename; what that throws leaves
/// the old bytes too.
using PutInPlace = std::function<void(const std::filesystem::path& draft, const std::filesystem::path& path)>;
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone,
                         const PutInPlace& putInPlace = {});

/// Adds to the end of a file, making it and its folder when needed. Throws `std::filesystem::filesystem_error` when
/// that fails or what is there is no regular file, which is never waited on.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, but the bytes replace what the file held, in place and without waiting for the disk: for a record that
/// nothing depends on.
void OverwriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A file that one owner reads and writes now and then, such as a stand-in's record or a log, whose trouble the log
/// hears of once: the first read or change that fails says which file and why, and the rest are quiet. One that is
/// there but cannot be read, is no regular file or is larger than `largest` is left as it is for the owner's life.
class KeptFile {
public:
    KeptFile(std::filesystem::path path, std::uintmax_t largest) : _path(std::move(path)), _largest(largest) {}

    const std::filesystem::path& Path() const { return _path; }

    /// The file's bytes; nothing when it is missing or refused.
    std::optional<std::string> Read();
    /// Runs a change of the file, such as a write; false when it threw, or when the file is left as it is.
    bool Change(const std::function<void(const std::filesystem::path&)>& change);
    bool Write(std::string_view bytes, Readers readers = Readers::Anyone);
    bool Append(std::string_view bytes);
    bool Overwrite(std::string_view bytes);
    /// Removes a regular file; what else is there is left.
    bool Remove();

private:
    void Warn(const std::filesystem::filesystem_error& error, std::string_view failing);

    std::filesystem::path _path;
    std::uintmax_t _largest;
    bool _isLeftAlone = false;
    bool _hasWarned = false;
};

/// Says in the log, as a warning, that the file is left as it is, since `cause`, which `RequireRegularOrMissing` threw,
/// found no regular file there.
void WarnLeftAsItIs(const std::filesystem::path& path, const std::error_code& cause);

/// Ends the run when `cause` is that the run, or the system, has no descriptor left to open `path` with: the run can go
/// on with no file after it either, and is ended before it takes the file for one that cannot be used.
void RefuseWithoutDescriptors(const std::filesystem::path& path, const std::error_code& cause);

/// Throws `std::filesystem::filesystem_error` when something is at `path` that is no regular file: a folder
/// (`is_a_directory`) or a device, pipe or socket (`invalid_argument`). Follows links.
void RequireRegularOrMissing(const std::filesystem::path& path);

/// Whether `name` can only mean a file directly inside the folder that it is appended to.
bool IsSafeFileName(std::string_view name);

/// Whether `path`, in which "/" separates folders, stays inside the folder that it is appended to.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Engine
