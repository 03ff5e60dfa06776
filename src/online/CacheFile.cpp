#include "online/CacheFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"

namespace Quillbyte {

using namespace Engine;

std::optional<CacheFile> CacheFile::Named(const std::string& folder, const std::string& name,
                                          const std::string& suffix) {
    FilePlace place{DirectoryType::TemporaryCache, folder, name + suffix};
    if (!IsSafeFileName(name) || !FileHelper::GetPath(place)) return std::nullopt;
    return CacheFile(std::move(place));
}

std::optional<DateTime> CacheFile::CreationTime() const {
    const auto age = FileHelper::FileAge(_place);
    return age ? std::optional((Clock::UtcNow() - *age).ToLocalTime()) : std::nullopt;
}

bool CacheFile::IsYoungerThan(TimeSpan life) const {
    const auto age = FileHelper::FileAge(_place);
    return age && *age < life;
}

std::optional<std::string> CacheFile::ReadBytes(TimeSpan life) const {
    return IsYoungerThan(life) ? TryReadFile(*FileHelper::GetPath(_place), FileHelper::LargestCachedPicture)
                               : std::nullopt;
}

void CacheFile::WriteBytes(std::string_view bytes) const {
    FileHelper::SaveBytes(_place, bytes);
}

Picture CacheFile::ReadPicture(TimeSpan life) const {
    const auto bytes = ReadBytes(life);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

void CacheFile::WritePicture(const Picture& picture) const {
    WriteBytes(picture->EncodePng());
}

}  // namespace Quillbyte
