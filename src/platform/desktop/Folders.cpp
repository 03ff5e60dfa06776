#include "platform/desktop/Folders.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

/// Whether the process is still running: not ended, nor ended and waiting to be heard of (a zombie).
bool IsRunning(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(status, line)) return false;
    // The state follows the name, which is in brackets and may hold anything.
    const std::size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() && line[name + 2] != 'Z' && line[name + 2] != 'X';
}

/// Whether the lock on a file is held for a process that still runs. The system lists each lock with the process that
/// took it, which may have handed it on to a child that it forked and ended since. Such a one is listed with its old
/// number, or with 0 where the list is read from within a namespace of processes. Where the system does not tell,
/// the one that holds the lock is taken to run.
bool HeldForARunningProcess(const struct stat& identity) {
    const std::string file =
        fmt::format("{:02x}:{:02x}:{}", major(identity.st_dev), minor(identity.st_dev), identity.st_ino);
    std::ifstream locks("/proc/locks");
    if (!locks) return true;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, where;
        pid_t taker = 0;
        fields >> number >> kind >> mode >> access >> taker >> where;
        // Those that wait for a lock are listed after it, with "->" before their kind.
        if (kind == "FLOCK" && where == file) return taker > 0 && IsRunning(taker);
    }
    return false;  // Let go meanwhile.
}

/// A game that ends while its last saves are still on their way to a slow disk leaves them to a process of its own,
/// which holds the game's locks until they are written, and waits a moment to hear how they went. A game started
/// meanwhile waits for the one that quits so long at most, and then for its saves so long at most, so that it plays on
/// from the newest save.
constexpr auto QuittingPatience = std::chrono::seconds(3);
constexpr auto LastSavesPatience = std::chrono::seconds(20);

/// Locks the folder for this process, unless it already holds it. The lock is never let go: it ends with the process,
/// and a game that starts again in the same process (as the driver's restart does) finds it already held.
void KeepToThisProcess(const fs::path& folder, std::chrono::steady_clock::time_point deadline) {
    static std::mutex guard;
    static std::set<std::pair<dev_t, ino_t>> held;
    const std::lock_guard lock(guard);
    struct stat identity {};
    if (stat(folder.c_str(), &identity) != 0 || held.contains({identity.st_dev, identity.st_ino})) return;
    // Not handed on to a program that the game starts, such as the browser for a link, which may outlive it.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // One that may be written but not read keeps no lock, and the game plays on there as it always did.
    if (descriptor < 0) return;
    const auto refuse = [&](Engine::Sentence sentence) {
        close(descriptor);
        throw Engine::Refusal(std::move(sentence));
    };
    constexpr auto Look = std::chrono::milliseconds(50);
    const auto began = std::chrono::steady_clock::now();
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            close(descriptor);
            return;  // A file system that keeps no locks cannot tell, and the game plays on as it always did.
        }
        const auto now = std::chrono::steady_clock::now();
        if (HeldForARunningProcess(identity)) {
            if (now - began >= QuittingPatience) {
                refuse({"refusals.inuse",
                        "Another game that is running uses the folder {0}; close that one first.",
                        {Engine::Plain(folder.string())}});
            }
        } else if (now >= deadline) {
            refuse({"refusals.saving",
                    "The game that ran last is still saving to the folder {0}; start again in a moment.",
                    {Engine::Plain(folder.string())}});
        }
        std::this_thread::sleep_for(Look);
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
    KeepFoldersToThisProcess(info, LastSavesPatience);
}

void KeepFoldersToThisProcess(const Engine::ApplicationInfo& info, std::chrono::steady_clock::duration patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (const fs::path& folder : {info.dataFolder, info.cacheFolder, info.settingsFolder}) {
        KeepToThisProcess(folder, deadline);
    }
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
