/*
 * Reads and writes the game's files, with each place given as a root folder, a subfolder and a
 * name that GetPath checks and joins. Writes go through WriteDated, which replaces the file
 * atomically and then stamps it with the game's clock, the one FileAge measures against. Most
 * operations run inside Attempt, so exceptions come back as a logged FileResult. Loading sorts its
 * errors itself, because a result with a cause means that the system refused access, while one
 * without means that the file is missing or unusable.
 */
#include "persistence/FileHelper.h"

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "persistence/nrbf/ObjectStream.h"

namespace Quillbyte::FileHelper {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr std::string_view LogName = "Quillbyte.Fragments.IO.FileHelper";

/// Whether what is there is no regular file: a folder, a device or a pipe.
bool IsNoRegularFile(const std::error_code& code) {
    return code == std::errc::is_a_directory || code == std::errc::invalid_argument;
}

/// Whether the system kept a file from being opened or read, rather than the file being one that no save can be: no
/// regular file, or far too large.
bool IsRefusal(const std::error_code& code) {
    return !IsNoRegularFile(code) && code != std::errc::file_too_large;
}

FileResult Success() {
    return {true, "Success"};
}

FileResult Failure(Log::Level level, std::string_view logPrefix, const std::exception& error,
                   std::error_code cause = {}) {
    // The prefix goes to the log alone; the result carries the bare message. A cause is set only
    // where the caller passes one.
    Log::Write(level, fmt::format("{}{}", logPrefix, error.what()));
    return {false, error.what(), cause};
}

/// Runs a file operation, and turns what it throws into a logged failure.
FileResult Attempt(Log::Level level, std::string_view logPrefix, const auto& operation) {
    try {
        operation();
        return Success();
    } catch (const fs::filesystem_error& error) {
        // This handler has to stand before the general one: filesystem_error is a std::exception
        // too, and its error code would be lost there.
        RefuseWithoutDescriptors(error.path1(), error.code());
        return Failure(level, logPrefix, error, error.code());
    } catch (const std::exception& error) {
        return Failure(level, logPrefix, error);
    }
}

fs::path RequirePath(const FilePlace& place) {
    if (auto path = GetPath(place)) return *path;
    // Within Attempt this becomes a failure without a cause, as no system call was refused.
    throw std::invalid_argument(fmt::format("\"{}/{}\" is outside its folder", place.subDirectory, place.fileName));
}

std::chrono::system_clock::time_point ToSystemTime(DateTime utc) {
    // The division drops whatever is finer than a millisecond.
    const int64_t milliseconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(milliseconds));
}

void Write(const fs::path& path, std::string_view bytes) {
    WriteDated(path, bytes, Clock::UtcNow());
}

}  // namespace

void WriteDated(const fs::path& path, std::string_view bytes, DateTime writtenAt, const PutInPlace& putInPlace) {
    try {
        WriteFileAtomically(path, bytes, Readers::Anyone, putInPlace);
    } catch (const fs::filesystem_error& error) {
        RefuseWithoutDescriptors(path, error.code());  // By the file's name, rather than its draft's.
        throw;
    }
    std::error_code ignored;
    // Dated last, because the write puts a new file in place. A date that cannot be set is no
    // failure: the bytes are already there, and FileAge then goes by the time the file system
    // gave.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(ToSystemTime(writtenAt)), ignored);
}

fs::path GetPath(DirectoryType directory) {
    return directory == DirectoryType::PersistentData ? Application::DataFolder() : Application::CacheFolder();
}

std::optional<fs::path> GetPath(const FilePlace& place) {
    const std::string_view folder = TrimLeadingSlashes(TrimTrailingSlashes(place.subDirectory));
    const std::string_view name = TrimLeadingSlashes(place.fileName);
    if (!IsSafeFileName(name) || (!folder.empty() && !IsSafeRelativePath(folder))) return std::nullopt;
    // The slashes had to go first: joining a path with an absolute one discards the left side, so
    // "/saves" would lose the root folder. "/saves/" and "/a.dat" end up as saves/a.dat below the
    // root.
    return GetPath(place.directory) / folder / name;
}

std::string_view TrimLeadingSlashes(std::string_view text) {
    // For a text of slashes alone the search yields npos, which substr would answer with an
    // exception; the minimum turns it into the text's end, and so into an empty result.
    return text.substr(std::min(text.find_first_not_of('/'), text.size()));
}

std::string_view TrimTrailingSlashes(std::string_view text) {
    // In "a/b//" the last other character is at 2, so 3 characters stay. With none, npos + 1 wraps
    // to 0 and nothing stays.
    return text.substr(0, text.find_last_not_of('/') + 1);
}

bool IsDirectoryWritable(const fs::path& path) {
    // Asked rather than tried with a file, which would also fail for want of a descriptor.
    std::error_code ignored;
    // Making a file in a folder takes both write and search permission. AT_EACCESS asks for the
    // effective user, as which files are really opened.
    return fs::is_directory(path, ignored) && faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

FileResult CreateDirectoryIfNotExists(const fs::path& directoryPath) {
    return Attempt(Log::Level::Info, "IO error while saving data: ", [&] {
        // Returns false without an error for a folder that exists already, so that case succeeds
        // and logs nothing.
        if (fs::create_directories(directoryPath))
            Log::Info("{}: Creating directory: {}", LogName, directoryPath.string());
    });
}

bool FileExists(const FilePlace& place) {
    std::error_code ignored;
    // A folder of that name counts as well, and an error while looking counts as absent.
    return fs::exists(GetPath(place).value_or(""), ignored);
}

std::optional<TimeSpan> FileAge(const FilePlace& place) {
    std::error_code error;
    const auto written = fs::last_write_time(GetPath(place).value_or(""), error);
    if (error) return std::nullopt;
    // Negative when the file's date lies ahead of the game's clock.
    const std::chrono::duration<double> age = ToSystemTime(Clock::UtcNow()) - std::chrono::file_clock::to_sys(written);
    return TimeSpan::FromSeconds(age.count());
}

void DeleteData(const FilePlace& place) {
    // Removing a file that is not there throws nothing and so passes quietly. The result is
    // dropped, which leaves the log as the only trace of a failure.
    Attempt(Log::Level::Error, "IO error while deleting data: ", [&] { fs::remove(RequirePath(place)); });
}

FileResult CopyFile(const FilePlace& source, const FilePlace& destination) {
    // Only ever a backup, whose loss the save itself survives.
    return Attempt(Log::Level::Warning,
                   FileExists(source) ? "IO error while copying file: " : "Can't find source file:", [&] {
                       // The check above only picks the words for the log; a missing source still
                       // comes to light here. The copy is written like any other file, with the
                       // current time as its date rather than the source's.
                       Write(RequirePath(destination), ReadFile(RequirePath(source)));
                   });
}

FileResult MoveAside(const FilePlace& place, std::string_view suffix) {
    if (!FileExists(place)) return Success();
    return Attempt(Log::Level::Error, "IO error while moving file: ", [&] {
        FilePlace aside = place;
        // Starts from the place itself, which exists, so at least one number is tried: "a.dat"
        // becomes "a.dat.1.unreadable", or "a.dat.2.unreadable" if that is taken. A free name
        // matters because rename replaces an existing file.
        for (int number = 1; FileExists(aside); ++number)
            aside.fileName = fmt::format("{}.{}{}", place.fileName, number, suffix);
        fs::rename(RequirePath(place), RequirePath(aside));
        Log::Warning("{}: Moved {} aside to {}", LogName, place.fileName, RequirePath(aside).string());
    });
}

FileResult SaveBytes(const FilePlace& place, std::string_view bytes) {
    return Attempt(Log::Level::Info, "Error saving data: ", [&] { Write(RequirePath(place), bytes); });
}

FileResult SaveBinaryData(const FilePlace& place, const TypeInfo& type, const void* data) {
    return Attempt(Log::Level::Error, "Error saving data: ", [&] {
        const fs::path path = RequirePath(place);
        Log::Info("{}: Saving binary data file: {}", LogName, path.string());
        // The object is turned into bytes before the file is touched, so one that cannot be
        // serialized leaves the earlier file as it was.
        Write(path, Nrbf::Serialize(type, data));
        Log::Info("{}: File saved", LogName);
    });
}

FileResult LoadBinaryData(const FilePlace& place, const TypeInfo& type, void* data) {
    try {
        const fs::path path = RequirePath(place);
        Log::Info("{}: Loading binary data file: {}", LogName, path.string());
        // A missing file gives a failure without a cause, which lets DataManager go on to a
        // backup. If the system cannot even tell, this throws and is sorted below.
        if (!fs::exists(path)) return {false, "File does not exist"};
        return DecodeBinaryData(ReadFile(path, LargestObjectFile), type, data);
    } catch (const fs::filesystem_error& error) {
        if (IsNoRegularFile(error.code())) {  // Which holds no object: the caller says what becomes of it.
            Log::Info("{}: {}", LogName, error.what());
            return {false, error.what()};
        }
        // Only a file that is too large gets here. Its error code is held back, so that the caller
        // treats it as damaged.
        if (!IsRefusal(error.code())) return Failure(Log::Level::Error, "IO error while loading data: ", error);
        Log::Info("{}: {}", LogName, error.what());
        // The cause is what makes DataManager end the run instead of starting a new game over a
        // save it could not read.
        return {false, error.what(), error.code()};
    } catch (const std::exception& error) {
        return Failure(Log::Level::Error, "Generic error while loading data: ", error);
    }
}

FileResult DecodeBinaryData(std::string_view bytes, const TypeInfo& type, void* data) {
    try {
        // No failure from here on carries a cause: the bytes were read, and only their content is
        // at fault.
        Nrbf::Deserialize(bytes, type, data);
        Log::Info("{}: File loaded", LogName);
        return Success();
    } catch (const Nrbf::WrongRootError& error) {
        return Failure(Log::Level::Error, "Invalid Cast Exception while loading: ", error);
    } catch (const Nrbf::FormatError& error) {
        return Failure(Log::Level::Error, "Serialization error while loading data: ", error);
    } catch (const std::exception& error) {
        return Failure(Log::Level::Error, "Generic error while loading data: ", error);
    }
}

FileResult SaveTexture2D(FilePlace place, const Bitmap& texture, TextureType textureType) {
    const bool isJpeg = textureType == TextureType::JPG;
    // The name is extended, never replaced: "a" saved as PNG becomes "a.png", and "a.png" saved as
    // JPG becomes "a.png.jpg". The comparison heeds upper and lower case.
    if (const std::string_view extension = isJpeg ? ".jpg" : ".png"; !place.fileName.ends_with(extension))
        place.fileName += extension;
    return Attempt(Log::Level::Info, "Error saving data: ", [&] {
        Write(RequirePath(place), isJpeg ? texture.EncodeJpeg() : texture.EncodePng());
    });
}

std::optional<Bitmap> LoadTexture2D(const FilePlace& place, TimeSpan expiryTime) {
    const auto age = FileAge(place);
    if (!age) return std::nullopt;
    // An expiry time of zero means that the picture never gets too old; otherwise one exactly as
    // old as the limit is already refused.
    if (expiryTime != TimeSpan() && *age >= expiryTime) {
        Log::Info("{}: Cached image is too old", LogName);
        return std::nullopt;
    }
    const fs::path path = RequirePath(place);
    Log::Info("{}: Found recently cached image: {}", LogName, path.string());
    return Bitmap::Decode(TryReadFile(path, LargestCachedPicture).value_or(""));
}

}  // namespace Quillbyte::FileHelper
