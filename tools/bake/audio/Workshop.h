#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// A temporary folder in which outside programs do a job's work. It is removed with this object.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::filesystem::path File(std::string_view name) const { return _folder / name; }
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

    /// Runs a program in the folder and returns what it printed; throws if it fails. The command is split at its
    /// spaces, and no shell sees it.
    std::string Run(const std::string& command) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Bake
