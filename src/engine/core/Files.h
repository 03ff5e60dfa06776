#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of a file. Throws `std::filesystem::filesystem_error` when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The bytes of a file, or nothing when it is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Replaces a file, making its folder when needed. Whenever the process or the power stops, the file holds either its
/// old bytes or all the new ones. Throws `std::filesystem::filesystem_error` and keeps the old bytes when the write
/// fails.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether `name` can only mean a file directly inside the folder that it is appended to.
bool IsSafeFileName(std::string_view name);

/// Whether `path`, in which "/" separates folders, stays inside the folder that it is appended to.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Engine
