#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// Points HOME, every folder of the XDG base directories and the temporary folder into `home`, in this process and so
/// in all that it starts, for as long as it exists; the lists of the system's folders take their defaults. Nothing that
/// a test runs then reads or writes the folders of the user who runs the tests, whatever they exported, nor leaves
/// anything in the system's temporary folder.
class OwnFolders {
public:
    explicit OwnFolders(const std::filesystem::path& home);
    OwnFolders(const OwnFolders&) = delete;
    OwnFolders& operator=(const OwnFolders&) = delete;
    /// Gives back what the variables were before.
    ~OwnFolders();

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

}  // namespace Testing
