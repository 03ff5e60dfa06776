#include "platform/desktop/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Refusal.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view GameFolderName = "fizzwick";

fs::path UserFolder(const char* variable, std::string_view belowHome) {
    if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
        return fs::path(chosen) / GameFolderName;
    }
    const char* home = std::getenv("HOME");
    if (!home) {
        throw Engine::Refusal(
            {"refusals.nohome", "HOME is not set, so name a folder for the game's data with --data-dir."});
    }
    return fs::path(home) / belowHome / GameFolderName;
}

fs::path MakeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw Engine::Refusal(
            {"refusals.unwritable", "The game cannot write to the folder {0}.", {Engine::Plain(folder.string())}});
    }
    return fs::absolute(folder);
}

/// Locks the folder for this process, unless it already holds it. The lock is never let go: it ends with the process,
/// and a game that starts again in the same process (as the driver's restart does) finds it already held.
void KeepToThisProcess(const fs::path& folder) {
    static std::mutex guard;
    static std::set<std::pair<dev_t, ino_t>> held;
    const std::lock_guard lock(guard);
    struct stat identity {};
    if (stat(folder.c_str(), &identity) != 0 || held.contains({identity.st_dev, identity.st_ino})) return;
    // Not handed on to a program that the game starts, such as the browser for a link, which may outlive it.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // One that may be written but not read keeps no lock, and the game plays on there as it always did.
    if (descriptor < 0) return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        close(descriptor);
        if (!taken) return;  // A file system that keeps no locks cannot tell, and the game plays on as it always did.
        throw Engine::Refusal({"refusals.inuse",
                               "Another game that is running uses the folder {0}; close that one first.",
                               {Engine::Plain(folder.string())}});
    }
    held.emplace(identity.st_dev, identity.st_ino);
}

}  // namespace

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path AssetFolder() {
    const fs::path installed = ExecutableFolder().parent_path() / "share" / GameFolderName;
    return fs::exists(installed) ? installed : ExecutableFolder() / "assets";
}

fs::path SettingsFolder(const fs::path& root) {
    try {
        return root.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : root / "settings";
    } catch (const std::exception&) {
        return {};
    }
}

void ChooseFolders(Engine::ApplicationInfo& info, const fs::path& root) {
    info.dataFolder = MakeWritable(root.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : root);
    info.cacheFolder = MakeWritable(root.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : root / "cache");
    info.settingsFolder = MakeWritable(root.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : root / "settings");
}

void KeepFoldersToThisProcess(const Engine::ApplicationInfo& info) {
    for (const fs::path& folder : {info.dataFolder, info.cacheFolder, info.settingsFolder}) KeepToThisProcess(folder);
}

void RequireDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= DescriptorsNeeded) return;
    if (limit.rlim_max >= DescriptorsNeeded) {
        limit.rlim_cur = DescriptorsNeeded;
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return;
    }
    throw Engine::Refusal({"refusals.content",
                           "The game cannot go on: {0}",
                           {Engine::CauseOf(std::make_error_code(std::errc::too_many_files_open))}});
}

namespace {

/// The temporary folders that this process has made and not yet removed. A refusal ends the run at once, without
/// their destructors, so they are removed then too. A fork has its parent's list, but not its folders.
class LiveFolders {
public:
    static LiveFolders& Get() {
        [[clang::no_destroy]] static LiveFolders live;
        return live;
    }

    void Add(const fs::path& path) {
        const std::scoped_lock lock(_mutex);
        _folders.emplace(path, getpid());
    }

    void Remove(const fs::path& path) {
        const std::scoped_lock lock(_mutex);
        _folders.erase(path);
    }

private:
    LiveFolders() {
        std::at_quick_exit([] { Get().RemoveAll(); });
    }

    void RemoveAll() {
        // A fork made while another thread held the lock could never take it.
        const std::unique_lock lock(_mutex, std::try_to_lock);
        if (!lock) return;
        for (const auto& [path, maker] : _folders) {
            std::error_code ignored;
            if (maker == getpid()) fs::remove_all(path, ignored);
        }
    }

    std::mutex _mutex;
    std::map<fs::path, pid_t> _folders;
};

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "fizzwick-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw Engine::Refusal({"refusals.notemporary", "The game cannot make a temporary folder."});
    _path = pattern;
    LiveFolders::Get().Add(_path);
}

TemporaryFolder::~TemporaryFolder() {
    LiveFolders::Get().Remove(_path);
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Platform
