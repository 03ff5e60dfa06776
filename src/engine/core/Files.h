#pragma once

#include <cstdint>
#include <filesystem>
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

/// Replaces a file, making its folder when needed. Whenever the process or the power stops, the file holds either its
/// old bytes or all the new ones. Throws `std::filesystem::filesystem_error` and keeps the old bytes when the write
/// fails.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether `name` can only mean a file directly inside the folder that it is appended to.
bool IsSafeFileName(std::string_view name);

/// Whether `path`, in which "/" separates folders, stays inside the folder that it is appended to.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Engine
