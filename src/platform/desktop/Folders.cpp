#include "platform/desktop/Folders.h"

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view GameFolderName = "fizzwick";

fs::path UserFolder(const char* variable, std::string_view belowHome) {
    if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
        return fs::path(chosen) / GameFolderName;
    }
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set, so name a folder for the game's data with --data-dir.");
    return fs::path(home) / belowHome / GameFolderName;
}

fs::path MakeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("The game cannot write to the folder " + folder.string() + ".");
    }
    return fs::absolute(folder);
}

}  // namespace

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path AssetFolder() {
    const fs::path installed = ExecutableFolder().parent_path() / "share" / GameFolderName;
    return fs::exists(installed) ? installed : ExecutableFolder() / "assets";
}

void ChooseFolders(Engine::ApplicationInfo& info, const fs::path& root) {
    info.dataFolder = MakeWritable(root.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : root);
    info.cacheFolder = MakeWritable(root.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : root / "cache");
    info.settingsFolder = MakeWritable(root.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : root / "settings");
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "fizzwick-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("The game cannot make a temporary folder.");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Platform
