// The shipped executable, started the way a player starts it.

#include <cstdio>

#include <sys/wait.h>

#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

struct Executable : testing::Test {
    /// Runs a shell command in an empty folder, with $GAME naming the executable, and returns its exit status.
    int Run(std::string_view command) {
        const std::string line =
            fmt::format("cd '{}' && export GAME='{}' HOME=$PWD ALSOFT_DRIVERS=null && ({}) 2>&1",
                        folder.Path().string(), (Platform::ExecutableFolder() / "fizzwick").string(), command);
        FILE* pipe = popen(line.c_str(), "r");
        output.clear();
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int RunInWindow(std::string_view command) {
        return Run(fmt::format("xvfb-run -a -s '-screen 0 1334x750x24' {}", command));
    }

    Platform::TemporaryFolder folder;
    std::string output;
};

TEST_F(Executable, OpensARealWindowAndQuitsByItsOwnDialog) {
    EXPECT_EQ(RunInWindow(fmt::format("'{}'", (Testing::SourceFolder() / "tests/app/quit_by_mouse.sh").string())), 0)
        << output;
    EXPECT_TRUE(exists(folder.Path() / "data/saves/player.dat"));
}

TEST_F(Executable, SaysOnceInItsOwnWordsThatItPlaysSilentWithoutASoundDevice) {
    // No machine has a sound card of this name, so each stands for one that has none.
    const std::string quit = (Testing::SourceFolder() / "tests/app/quit_by_mouse.sh").string();
    EXPECT_EQ(RunInWindow(fmt::format("env ALSOFT_DRIVERS=alsa ALSA_CARD=Nowhere '{}'", quit)), 0) << output;
    EXPECT_EQ(output, "warning: There is no sound device; the game plays silent.\n");
}

TEST_F(Executable, RefusesInOneSentence) {
    const auto expectRefusal = [this](int status, std::string_view sentence) {
        EXPECT_EQ(status, 1) << output;
        EXPECT_THAT(output, HasSubstr(sentence));
    };
    expectRefusal(Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 120 $GAME"),
                  "cannot find a display");
    expectRefusal(Run("$GAME --size big"), "A size reads like");
    expectRefusal(RunInWindow("timeout 120 $GAME --data-dir /proc/fizzwick"), "cannot write to the folder");
    expectRefusal(RunInWindow("env MESA_GLES_VERSION_OVERRIDE=2.0 timeout 120 $GAME"), "needs OpenGL ES 3");
    expectRefusal(RunInWindow("sh -c 'cp $GAME alone && timeout 120 ./alone'"), "assets are missing");
}

}  // namespace
