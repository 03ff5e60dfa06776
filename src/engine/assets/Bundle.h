#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine {

/// An open bundle: a zip file whose entries are named "kind/name", such as "tables/venues/davezize". The bake writes
/// each entry's digest as its comment, so that bytes that are not the ones baked under its name (damaged, cut, or
/// another entry's) are found however sound the zip around them is. Entries may be read from any thread.
class Bundle {
public:
    /// Throws a ContentError when the file is missing or damaged.
    explicit Bundle(const std::filesystem::path& file);

    const std::vector<std::string>& Entries() const { return _entries; }
    bool Contains(std::string_view entry) const;
    /// Throws a ContentError when the entry is missing, damaged or lacks its digest.
    std::string Read(const std::string& entry) const;

private:
    std::string _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<std::string> _entries;
    mutable std::mutex _reading;
};

}  // namespace Engine
