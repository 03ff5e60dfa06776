#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "platform/desktop/Folders.h"

namespace Fizzwick2 {

/// How one run of the game differs from a player's ordinary one. Components find it with `Runtime::Use`.
struct LaunchOptions {
    /// Holds everything the game writes, in place of the user's own folders.
    std::filesystem::path dataFolder;
    /// The local backend's file, so that two data folders can act as two devices.
    std::filesystem::path backendFile;
    std::uint32_t seed = 1;
    /// "VENUE:NUMBER": starts that level on a throw-away profile. "map:VENUE:NUMBER" takes that profile to the map.
    std::string level;
    bool offline = false;
    bool showFps = false;
    /// A person is at the screen: sound plays, movies show and links open.
    bool attended = false;
    /// The real time in UTC, when the device's clock is being faked.
    std::function<Engine::DateTime()> trueTime;
};

/// The whole game, from its first scene on. Whoever owns it steps its engine, and draws if there is a screen.
class Game {
public:
    /// Throws a sentence for the player when the assets are missing, the data folder cannot be written to or is used by
    /// another running game, or the level asked for does not exist.
    explicit Game(LaunchOptions options);

    /// Chooses and keeps the folders that a game on these options plays in, and the descriptors that it needs, as the
    /// constructor does, so that a game that cannot have them says so before it opens a window. Throws the same
    /// sentences.
    static void ClaimFolders(const LaunchOptions& options);

    static std::string Version();

    Engine::Runtime& GetRuntime() { return *_runtime; }

private:
    std::optional<Platform::TemporaryFolder> _throwAwayFolder;
    std::optional<Engine::Runtime> _runtime;
};

}  // namespace Fizzwick2
