#include "support/OwnFolders.h"

#include <cstdlib>

namespace Testing {

namespace {

constexpr std::string_view RuntimeFolder = "runtime", TemporaryFolder = "tmp";

/// Each variable, and where in the test's home it points, as the user's would below their home; none for the lists
/// of the system's folders, which are left out for their defaults.
constexpr std::pair<const char*, std::optional<std::string_view>> Variables[] = {
    {"HOME", ""},
    {"XDG_DATA_HOME", ".local/share"},
    {"XDG_CONFIG_HOME", ".config"},
    {"XDG_CACHE_HOME", ".cache"},
    {"XDG_STATE_HOME", ".local/state"},
    {"XDG_RUNTIME_DIR", RuntimeFolder},
    // What a process that is killed, or that ends at once, leaves there goes with the home.
    {"TMPDIR", TemporaryFolder},
    {"XDG_DATA_DIRS", std::nullopt},
    {"XDG_CONFIG_DIRS", std::nullopt},
};

void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

OwnFolders::OwnFolders(const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    // The runtime folder must be there, and the user's alone.
    const fs::path runtime = home / RuntimeFolder;
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    fs::create_directories(home / TemporaryFolder);
    for (const auto& [name, below] : Variables) {
        const char* before = std::getenv(name);
        _before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        Set(name, below ? std::optional((below->empty() ? home : home / *below).string()) : std::nullopt);
    }
}

OwnFolders::~OwnFolders() {
    for (const auto& [name, value] : _before) Set(name.c_str(), value);
}

}  // namespace Testing
