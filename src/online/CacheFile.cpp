/*
 * Keeps downloaded bytes, pictures and objects in the temporary cache, with a limit on the age of
 * bytes and pictures. Reads and writes both consult a set, shared by the whole run, of files that
 * could not be read.
 */
#include "online/CacheFile.h"

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"

namespace Quillbyte {

using namespace Engine;

namespace {

/// The files of the cache that this run found there but could not read, which it leaves as they are from then on.
struct LeftCacheFiles {
    std::set<std::filesystem::path> paths;
};

}  // namespace

std::optional<CacheFile> CacheFile::Named(const std::string& folder, const std::string& name,
                                          const std::string& suffix) {
    FilePlace place{DirectoryType::TemporaryCache, folder, name + suffix};
    // The other methods dereference GetPath without a check, and rely on this test for it.
    if (!IsSafeFileName(name) || !FileHelper::GetPath(place)) return std::nullopt;
    return CacheFile(std::move(place));
}

std::optional<DateTime> CacheFile::CreationTime() const {
    const auto age = FileHelper::FileAge(_place);
    return age ? std::optional((Clock::UtcNow() - *age).ToLocalTime()) : std::nullopt;
}

bool CacheFile::IsYoungerThan(TimeSpan life) const {
    const auto age = FileHelper::FileAge(_place);
    // A missing file has no age and so is not young. One exactly as old as `life` is already too
    // old.
    return age && *age < life;
}

std::optional<std::string> CacheFile::ReadBytes(TimeSpan life) const {
    return IsYoungerThan(life) ? Read(FileHelper::LargestCachedPicture) : std::nullopt;
}

void CacheFile::WriteBytes(std::string_view bytes) const {
    if (!IsLeft()) FileHelper::SaveBytes(_place, bytes);
}

std::optional<std::string> CacheFile::Read(std::uintmax_t largest) const {
    if (IsLeft()) return std::nullopt;
    KeptFile file(*FileHelper::GetPath(_place), largest);
    auto bytes = file.Read();
    // A missing file is not marked, so a later write can still create it. Bytes that were read but
    // fail to decode are not marked either, so fresh data may replace them.
    if (!bytes && FileHelper::FileExists(_place))
        Runtime::Get<LeftCacheFiles>().paths.insert(file.Path());  // and said once, by the read
    return bytes;
}

bool CacheFile::IsLeft() const {
    return Runtime::Get<LeftCacheFiles>().paths.contains(*FileHelper::GetPath(_place));
}

Picture CacheFile::ReadPicture(TimeSpan life) const {
    const auto bytes = ReadBytes(life);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

void CacheFile::WritePicture(const Picture& picture) const {
    // The picture must not be null.
    WriteBytes(picture->EncodePng());
}

}  // namespace Quillbyte
