#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine {

/// An open bundle: a zip file whose entries are named "kind/name", such as "tables/venues/davezize".
/// Entries may be read from any thread.
class Bundle {
public:
    /// Throws a ContentError when the file is missing or damaged.
    explicit Bundle(const std::filesystem::path& file);

    const std::vector<std::string>& Entries() const { return _entries; }
    bool Contains(std::string_view entry) const;
    /// Throws a ContentError when the entry is missing or damaged.
    std::string Read(const std::string& entry) const;

private:
    std::string _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<std::string> _entries;
    mutable std::mutex _reading;
};

}  // namespace Engine
