#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Reflect.h"

namespace Engine {
class Bitmap;
}

namespace Quillbyte {

enum class DirectoryType { PersistentData, TemporaryCache };
enum class TextureType { PNG, JPG };

/// Where a file is. Slashes around the sub-directory and before the name are ignored. Every operation refuses a place
/// that would lie outside its base folder.
struct FilePlace {
    DirectoryType directory = DirectoryType::PersistentData;
    std::string subDirectory;
    std::string fileName;
};

struct FileResult {
    bool success = false;
    /// "Success", or what went wrong.
    std::string message;
    /// Why the system refused to open, read or write the file, such as a lack of permission, of descriptors or of
    /// space. Empty after a success, and when the file was read but holds no such object.
    std::error_code cause;

    explicit operator bool() const { return success; }
};

/// Object files and cached pictures in the application's two folders. Nothing here throws: a failure is logged and
/// answered. A file is always replaced as a whole, so an interrupted write leaves the old one.
namespace FileHelper {

std::filesystem::path GetPath(DirectoryType directory);
/// Nothing for a place outside its base folder.
std::optional<std::filesystem::path> GetPath(const FilePlace& place);
std::string_view TrimLeadingSlashes(std::string_view text);
std::string_view TrimTrailingSlashes(std::string_view text);

bool IsDirectoryWritable(const std::filesystem::path& path);
FileResult CreateDirectoryIfNotExists(const std::filesystem::path& directoryPath);

bool FileExists(const FilePlace& place);
/// How long ago, by the device's clock, the file was written.
std::optional<Engine::TimeSpan> FileAge(const FilePlace& place);
void DeleteData(const FilePlace& place);
FileResult CopyFile(const FilePlace& source, const FilePlace& destination);
/// Renames the file, if there is one, to an unused name beside it that ends in `suffix`.
FileResult MoveAside(const FilePlace& place, std::string_view suffix);

/// Replaces the file as a whole, and dates it by the game's clock, which need not be the file system's. Throws
/// `std::filesystem::filesystem_error`, and logs nothing. The new bytes take the file's place by `putInPlace`, as
/// `Engine::WriteFileAtomically` says.
void WriteDated(const std::filesystem::path& path, std::string_view bytes, Engine::DateTime writtenAt,
                const Engine::PutInPlace& putInPlace = {});
FileResult SaveBytes(const FilePlace& place, std::string_view bytes);
FileResult SaveBinaryData(const FilePlace& place, const Engine::TypeInfo& type, const void* data);
/// The most that an object file may take: hundreds of times the largest save.
constexpr std::uintmax_t LargestObjectFile = 8 * 1024 * 1024;
/// After a failure `data` may be half read. A file that is missing, or holds no such object, is logged as damaged; one
/// that the system would not let be read is only answered, with its cause, and so is one that is no regular file, whose
/// caller says what becomes of it.
FileResult LoadBinaryData(const FilePlace& place, const Engine::TypeInfo& type, void* data);
/// The object in bytes that a file held, logged as `LoadBinaryData` logs a file that holds no such object.
FileResult DecodeBinaryData(std::string_view bytes, const Engine::TypeInfo& type, void* data);

/// Writes a reflected record, a list or a `std::string` as an object stream.
template <class T>
FileResult SaveBinaryData(const FilePlace& place, const T& data) {
    return SaveBinaryData(place, Engine::TypeOf<T>(), &data);
}

/// Nothing when the file is missing, damaged or holds something else.
template <class T>
std::optional<T> LoadBinaryData(const FilePlace& place) {
    std::optional<T> data(std::in_place);
    if (!LoadBinaryData(place, Engine::TypeOf<T>(), &*data)) data.reset();
    return data;
}

/// Nothing when the bytes hold no such object.
template <class T>
std::optional<T> DecodeBinaryData(std::string_view bytes) {
    std::optional<T> data(std::in_place);
    if (!DecodeBinaryData(bytes, Engine::TypeOf<T>(), &*data)) data.reset();
    return data;
}

/// Appends ".png" or ".jpg" to a name that lacks it.
FileResult SaveTexture2D(FilePlace place, const Engine::Bitmap& texture, TextureType textureType);
/// The most that a cached picture may take: a profile picture is a small fraction of it.
constexpr std::uintmax_t LargestCachedPicture = 16 * 1024 * 1024;
/// Nothing when the picture is missing, damaged, larger than `LargestCachedPicture` or as old as `expiryTime`. With no
/// expiry time any age will do.
std::optional<Engine::Bitmap> LoadTexture2D(const FilePlace& place, Engine::TimeSpan expiryTime = {});

}  // namespace FileHelper
}  // namespace Quillbyte
