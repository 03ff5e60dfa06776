#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;

namespace Engine {

class DigestOfPieces;

/// An open bundle: a zip file whose entries are named "kind/name", such as "tables/venues/davezize". The bake writes
/// each entry's digest as its comment, so that bytes that are not the ones baked under its name (damaged, cut, or
/// another entry's, even with that entry's digest) are found however sound the zip around them is. Entries may be
/// read from any thread.
class Bundle {
public:
    /// Throws a ContentError when the file is missing or damaged. Whenever the system will not let it be opened or read
    /// (too few descriptors, its permissions, the disk), here or in any method, the run ends: see Assets.
    explicit Bundle(const std::filesystem::path& file);

    /// What the bake writes as the comment of an entry: the digest of its name and its bytes.
    static std::string DigestOf(std::string_view entry, std::string_view bytes);

    const std::vector<std::string>& Entries() const { return _entries; }
    bool Contains(std::string_view entry) const;
    /// Throws a ContentError when the entry is missing, damaged or lacks its digest.
    std::string Read(const std::string& entry) const;
    /// Checks the entry's bytes against its digest without holding them all at once, and gives its size. Throws as
    /// Read does.
    std::size_t Verify(const std::string& entry) const;
    /// Up to `count` bytes of the entry from `offset`: fewer at its end, or none if it can no longer be read. Only an
    /// entry stored as it is can be read so.
    std::size_t ReadPart(const std::string& entry, std::size_t offset, char* into, std::size_t count) const;

private:
    /// Reads the entry with `read`, which is given its size and adds what it reads to the digest, then compares that.
    void Check(const std::string& entry,
               const std::function<bool(zip_file*, std::uint64_t, DigestOfPieces&)>& read) const;

    std::string _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<std::string> _entries;
    mutable std::mutex _reading;
};

}  // namespace Engine
