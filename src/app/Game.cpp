#include "app/Game.h"

#include <malloc.h>

#include "app/developer/DeveloperLevel.h"
#include "engine/audio/MoviePlayer.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Window.h"

namespace Fizzwick2 {

using namespace Engine;

namespace {

/// Blocks at least this large get pages of their own, which go back to the system when they are freed.
constexpr int OwnPagesFrom = 256 << 10;

}  // namespace

Game::Game(LaunchOptions options) {
    // The allocator raises that bound itself each time such a block is freed, up to 32 MB, and then the pictures
    // decoded for uploading, a few MB each, come from the heap, where the room they leave between what lives on stays
    // with the process: half of a level's heap, 50 MB, was such room. A bound that is set stays where it is.
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    Platform::RequireDescriptors();
    Assets::Mount(Platform::AssetFolder());
    if (!options.level.empty()) {
        DeveloperLevel::Parse(options.level);  // A mistake should be told now, not after start-up.
        options.dataFolder = _throwAwayFolder.emplace().Path();
        options.backendFile.clear();
    }

    ApplicationInfo info{.version = Version(), .isDevelopmentBuild = !options.attended};
    if (options.attended) info.device = Platform::DescribeDevice();
    Platform::ChooseFolders(info, options.dataFolder);
    Platform::KeepFoldersToThisProcess(info);
    _runtime.emplace(std::move(info), options.seed);

    Runtime::Provide<LaunchOptions>(std::make_shared<LaunchOptions>(options));
    auto& services = Platform::DesktopServices::Provide({.backendFile = options.backendFile,
                                                         .offline = options.offline,
                                                         .opensLinks = options.attended,
                                                         .steppedClock = bool(options.trueTime),
                                                         .seed = options.seed});
    if (options.trueTime) services.world.trueTime = options.trueTime;
    if (options.attended) {
        Runtime::Get<MovieAudience>();
        if (auto device = OpenAlDevice::OpenDefault())
            Runtime::Provide<IAudioDevice>(std::shared_ptr(std::move(device)));
    }
    Scenes::Load("Boot", LoadSceneMode::Single);
}

void Game::ClaimFolders(const LaunchOptions& options) {
    Platform::RequireDescriptors();
    if (!options.level.empty()) return;  // A level is tried in a folder of its own.
    ApplicationInfo info;
    Platform::ChooseFolders(info, options.dataFolder);
    Platform::KeepFoldersToThisProcess(info);
}

std::string Game::Version() {
    return FIZZWICK_VERSION;
}

}  // namespace Fizzwick2
