#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/Application.h"

namespace Platform {

std::filesystem::path ExecutableFolder();

/// Beside the executable in a build, or in the shared data of an installation.
std::filesystem::path AssetFolder();

/// Fills in and makes the data, cache and settings folders: the user's XDG ones, or all three in `root` if given.
/// Throws a sentence for the player when one cannot be written to.
void ChooseFolders(Engine::ApplicationInfo& info, const std::filesystem::path& root = {});

/// The settings folder that `ChooseFolders` chooses, without making it or changing anything; empty without a home.
std::filesystem::path SettingsFolder(const std::filesystem::path& root = {});

/// Keeps the data, cache and settings folders to this process for as long as it runs, so that two games never write
/// over each other's progress. The system lets go when the process ends, however it ends, so a game that was killed
/// never blocks the next. Throws a sentence for the player when another running game holds one of them, once it has
/// waited 3 s for one that may be quitting. Where a game that has ended still has saves on their way to the disk,
/// waits for them to be written, for 20 s at most or as long as `patience`, and throws a sentence that says so if they
/// are not.
void KeepFoldersToThisProcess(const Engine::ApplicationInfo& info);
void KeepFoldersToThisProcess(const Engine::ApplicationInfo& info, std::chrono::steady_clock::duration patience);

/// The descriptors that a run may have open at once, which it needs from its start: it holds some 55 at most.
constexpr unsigned DescriptorsNeeded = 64;

/// Lets the process have `DescriptorsNeeded` open at once, where the system allows it. Throws a sentence for the player
/// when it does not: the run would otherwise fail at whichever file comes first, perhaps after long waits for devices
/// that cannot be opened either.
void RequireDescriptors();

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Platform
