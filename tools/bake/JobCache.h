#pragma once

#include <map>

#include "bake/Step.h"

namespace Bake {

/// Keeps the outputs of jobs under a digest of all that went into them.
class JobCache {
public:
    explicit JobCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::string KeyOf(const Job& job);
    bool Fetch(const std::string& key, std::vector<Output>& outputs) const;
    /// May be called from several threads.
    void Store(const std::string& key, const std::vector<Output>& outputs) const;

private:
    std::filesystem::path _folder;
    std::map<std::string, std::string> _fileDigests;
};

}  // namespace Bake
