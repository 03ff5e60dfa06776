// The shipped executable, started the way a player starts it.

#include <cstdio>
#include <sstream>

#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

/// What a window showed, from the dump of a 24-bit TrueColor window that xwd writes.
Engine::Bitmap ReadWindowDump(const std::filesystem::path& path) {
    const std::string file = Engine::ReadFile(path);
    const auto field = [&](size_t at) {  // The header is written most significant byte first.
        uint32_t value = 0;
        for (size_t byte = 4 * at; byte < 4 * at + 4; ++byte) value = value << 8 | static_cast<uint8_t>(file[byte]);
        return value;
    };
    enum { HeaderSize = 0, Width = 4, Height = 5, ByteOrder = 7, BitsPerPixel = 11, BytesPerLine = 12, Colors = 19 };
    const size_t start = field(HeaderSize) + 12 * field(Colors);
    const auto width = static_cast<int>(field(Width)), height = static_cast<int>(field(Height));
    const size_t stride = field(BytesPerLine);
    EXPECT_EQ(field(BitsPerPixel), 32u);
    EXPECT_EQ(field(ByteOrder), 0u) << "least significant byte first";
    EXPECT_GE(file.size(), start + stride * height);
    Engine::Bitmap shown(width, height);
    for (int y = 0; y < height && file.size() >= start + stride * height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* bgrx = reinterpret_cast<const uint8_t*>(file.data() + start + y * stride + 4 * x);
            shown.At(x, y) = {bgrx[2], bgrx[1], bgrx[0], 255};
        }
    }
    return shown;
}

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
    // Under the sanitizers their runtime may add lines of its own, which begin with its process number.
    std::string said;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("==")) said += line + "\n";
    }
    EXPECT_EQ(said, "warning: There is no sound device; the game plays silent.\n");
}

TEST_F(Executable, ShowsWhatItDrawsInAWindowOfAnySize) {
    const auto drive = Platform::ExecutableFolder() / "fizzwick-drive";
    const auto script = Testing::SourceFolder() / "tests/app/window_sizes.sh";
    EXPECT_EQ(Run(fmt::format("xvfb-run -a -s '-screen 0 1600x900x24' '{}' '{}' .", script.string(), drive.string())),
              0)
        << output;

    std::istringstream changes(output);
    int shown = 0;
    for (std::string line; std::getline(changes, line);) {
        const std::string number = line.substr(0, line.find(' '));
        if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) continue;
        SCOPED_TRACE(line);
        const auto shot = Engine::Bitmap::Decode(Engine::ReadFile(folder.Path() / ("shot-" + number + ".png")));
        const Engine::Bitmap window = ReadWindowDump(folder.Path() / ("shown-" + number + ".xwd"));
        ASSERT_TRUE(shot);
        ASSERT_EQ(std::pair(window.Width(), window.Height()), std::pair(shot->Width(), shot->Height()));
        const auto differing =
            std::ranges::count_if(std::views::iota(0, window.Width() * window.Height()), [&](int at) {
                const Engine::Pixel drawn = shot->Pixels()[at], seen = window.Pixels()[at];
                return std::tie(drawn.r, drawn.g, drawn.b) != std::tie(seen.r, seen.g, seen.b);
            });
        EXPECT_EQ(differing, 0) << " pixels of " << window.Width() << "x" << window.Height();
        ++shown;
    }
    EXPECT_EQ(shown, 9) << output;
}

TEST_F(Executable, FillsTheScreenWithNoWindowManager) {
    // Still playing some seconds after its window has come up.
    EXPECT_EQ(Run("xvfb-run -a -s '-screen 0 1600x900x24' sh -c '"
                  "timeout 200 $GAME --fullscreen --data-dir data & game=$!; "
                  "window=$(timeout 100 xdotool search --sync --onlyvisible --name \"Fizzwick 2\" | head -n 1); "
                  "sleep 8; xdotool getwindowgeometry $window; kill $game'"),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("Geometry: 1600x900"));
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
