#pragma once

#include <optional>
#include <string>

#include "online/Callbacks.h"
#include "persistence/FileHelper.h"

namespace Quillbyte {

inline constexpr const char* ProfilePicturesFolder = "ProfilePictures";
inline constexpr Engine::TimeSpan ProfilePictureLife(8 * 24, 0, 0);

/// A file in the temporary cache. Reading one that is missing, damaged or too old gives nothing; writing may fail
/// quietly. One that is there but cannot be read, or is no regular file, is named once in the log and left as it is
/// for the rest of the run.
class CacheFile {
public:
    /// Names come from servers, so this gives nothing for one that could mean another folder.
    static std::optional<CacheFile> Named(const std::string& folder, const std::string& name,
                                          const std::string& suffix = {});

    const std::string& Name() const { return _place.fileName; }
    /// In the device's local time.
    std::optional<Engine::DateTime> CreationTime() const;
    bool IsYoungerThan(Engine::TimeSpan life) const;

    template <class T>
    std::optional<T> ReadObject() const {
        const auto bytes = Read(FileHelper::LargestObjectFile);
        return bytes ? FileHelper::DecodeBinaryData<T>(*bytes) : std::nullopt;
    }
    template <class T>
    void WriteObject(const T& object) const {
        if (!IsLeft()) FileHelper::SaveBinaryData(_place, object);
    }

    std::optional<std::string> ReadBytes(Engine::TimeSpan life) const;
    void WriteBytes(std::string_view bytes) const;
    Picture ReadPicture(Engine::TimeSpan life) const;
    void WritePicture(const Picture& picture) const;

private:
    explicit CacheFile(FilePlace place) : _place(std::move(place)) {}

    /// Nothing when the file is missing, larger than `largest` or left as it is.
    std::optional<std::string> Read(std::uintmax_t largest) const;
    bool IsLeft() const;

    FilePlace _place;
};

}  // namespace Quillbyte
