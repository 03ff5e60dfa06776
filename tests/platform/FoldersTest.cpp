// The folders that a game keeps to itself while it runs.

#include "platform/desktop/Folders.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Refusal.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A game in a process of its own that keeps the folders, and may leave a process behind that holds them on, as one
/// does that writes its last saves on a slow disk, and that marks when it is done.
class OtherGame {
public:
    struct Ending {
        std::optional<Clock::duration> runsFor;        // Or until the test is over.
        std::optional<Clock::duration> lastSavesTake;  // The writer of its last saves, if any, for so long.
    };

    OtherGame(const Engine::ApplicationInfo& folders, Ending ending) {
        std::array<int, 2> kept{};
        EXPECT_EQ(pipe(kept.data()), 0);
        _process = fork();
        if (_process == 0) {
            close(kept[0]);
            KeepFoldersToThisProcess(folders);
            if (ending.lastSavesTake && fork() == 0) {
                std::this_thread::sleep_for(*ending.lastSavesTake);
                std::error_code gone;  // The test may be over.
                std::filesystem::create_directory(folders.dataFolder / "written", gone);
                std::_Exit(0);
            }
            (void)write(kept[1], "k", 1);
            ending.runsFor ? std::this_thread::sleep_for(*ending.runsFor) : (void)pause();
            std::_Exit(0);
        }
        close(kept[1]);
        char answer = 0;
        EXPECT_EQ(read(kept[0], &answer, 1), 1) << "The other game did not keep the folders";
        close(kept[0]);
    }

    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    ~OtherGame() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

private:
    pid_t _process;
};

/// What a game started now in a process of its own is told, as "plays" or the term of the sentence that it is
/// refused with, how long that took, and whether the writer before it was done by then.
struct Start {
    std::string told;
    Clock::duration took;
    bool afterTheLastSaves;
};

Start StartAGame(const Engine::ApplicationInfo& folders, Clock::duration patience) {
    std::array<int, 2> said{};
    EXPECT_EQ(pipe(said.data()), 0);
    const auto began = Clock::now();
    const pid_t process = fork();
    if (process == 0) {
        close(said[0]);
        std::string told = "plays";
        try {
            KeepFoldersToThisProcess(folders, patience);
        } catch (const Engine::Refusal& refusal) {
            told = refusal.Said().term;
        }
        const std::string line = fmt::format("{} {}", told, exists(folders.dataFolder / "written"));
        (void)write(said[1], line.data(), line.size());
        std::_Exit(0);
    }
    close(said[1]);
    std::string line;
    std::array<char, 256> block{};
    for (ssize_t got = 0; (got = read(said[0], block.data(), block.size())) > 0;) line.append(block.data(), got);
    close(said[0]);
    waitpid(process, nullptr, 0);
    const std::size_t space = line.find(' ');
    return {line.substr(0, space), Clock::now() - began, line.substr(space + 1) == "true"};
}

TEST(Folders, AGameStartedWhileTheLastOnesSavesAreOnTheirWayWaitsForThemAndOnlyForThem) {
    // A game waits so long for another that may be quitting, and here so long for the saves of one that has ended.
    constexpr auto Quitting = 3s, Patience = 2s;
    const struct {
        std::string name;
        std::optional<OtherGame::Ending> other;
        std::string told;
        Clock::duration least, most;
    } cases[] = {
        {"no other game", std::nullopt, "plays", 0s, 1s},
        {"another that ended", OtherGame::Ending{.runsFor = 0s}, "plays", 0s, 1s},
        {"another that runs", OtherGame::Ending{}, "refusals.inuse", Quitting, Quitting + 1s},
        {"another that runs, with saves on their way", OtherGame::Ending{.lastSavesTake = 1s}, "refusals.inuse",
         Quitting, Quitting + 1s},
        {"another that ended, with saves on their way", OtherGame::Ending{.runsFor = 0s, .lastSavesTake = 1s}, "plays",
         800ms, Patience},
        {"another that quits, with saves on their way", OtherGame::Ending{.runsFor = 1s, .lastSavesTake = 2s}, "plays",
         1800ms, Quitting},
        {"another that ended, with saves that take longer than the game waits",
         OtherGame::Ending{.runsFor = 0s, .lastSavesTake = 3500ms}, "refusals.saving", Patience, Patience + 1s},
    };
    for (const auto& [name, other, told, least, most] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder data, cache, settings;
        const Engine::ApplicationInfo folders{
            .dataFolder = data.Path(), .cacheFolder = cache.Path(), .settingsFolder = settings.Path()};
        std::optional<OtherGame> running;
        if (other) running.emplace(folders, *other);
        const Start start = StartAGame(folders, Patience);
        EXPECT_EQ(start.told, told);
        EXPECT_GE(start.took, least);
        EXPECT_LE(start.took, most);
        // What it plays on from is the newest save.
        if (told == "plays" && other && other->lastSavesTake) EXPECT_TRUE(start.afterTheLastSaves);
    }
}

}  // namespace
}  // namespace Platform
