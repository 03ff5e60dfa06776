// The shipped executable, started the way a player starts it.

#include <cstdio>
#include <sstream>

#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"
#include "support/OtherFiles.h"
#include "support/OwnFolders.h"

namespace {

using testing::HasSubstr;

/// What a window showed, from the dump of a 24-bit TrueColor window that xwd writes.
Engine::Bitmap ReadWindowDump(const std::filesystem::path& path) {
    // The whole dump is held in memory, and the header, the colour table and the pixels are all
    // found in it by offset.
    const std::string file = Engine::ReadFile(path);
    // The index counts 32-bit words, not bytes: field(4) reads bytes 16 to 19, and the bytes 0, 0,
    // 5, 54 there give 5 * 256 + 54 = 1334. Without the cast to uint8_t, a byte above 127 could be
    // sign-extended and spoil the bits gathered before it.
    const auto field = [&](size_t at) {  // The header is written most significant byte first.
        uint32_t value = 0;
        for (size_t byte = 4 * at; byte < 4 * at + 4; ++byte) value = value << 8 | static_cast<uint8_t>(file[byte]);
        return value;
    };
    // Positions of 32-bit words in the xwd header, which field() multiplies by four to get a byte
    // offset.
    enum { HeaderSize = 0, Width = 4, Height = 5, ByteOrder = 7, BitsPerPixel = 11, BytesPerLine = 12, Colors = 19 };
    // The header size counts the window's name that follows the fixed fields, and after it comes a
    // table of 12 bytes per colour. A header of 107 bytes with 256 colours puts the first pixel at
    // 107 + 3072 = 3179.
    const size_t start = field(HeaderSize) + 12 * field(Colors);
    const auto width = static_cast<int>(field(Width)), height = static_cast<int>(field(Height));
    // A row may be padded beyond its 4 * width bytes, so rows are stepped by the stride that the
    // header gives.
    const size_t stride = field(BytesPerLine);
    EXPECT_EQ(field(BitsPerPixel), 32u);
    EXPECT_EQ(field(ByteOrder), 0u) << "least significant byte first";
    // This records a failure but goes on, which is why the loop below tests the size again: a dump
    // cut short then fails the test without a read past the end of the string.
    EXPECT_GE(file.size(), start + stride * height);
    Engine::Bitmap shown(width, height);
    for (int y = 0; y < height && file.size() >= start + stride * height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With the least significant byte first, a pixel lies in memory as blue, green, red
            // and an unused byte. The order is turned round here, and alpha is set to opaque
            // because the dump has none.
            const auto* bgrx = reinterpret_cast<const uint8_t*>(file.data() + start + y * stride + 4 * x);
            shown.At(x, y) = {bgrx[2], bgrx[1], bgrx[0], 255};
        }
    }
    return shown;
}

// Runs shell commands against the built game, each test in a temporary folder of its own.
// RunInWindow and RunOnDisplay wrap a command in a display and hand it to Run, which returns the
// exit status and leaves what was printed in output for the test to examine.
struct Executable : testing::Test {
    /// Runs a shell command in an empty folder, which is also the home of the user and their folders, with $GAME
    /// naming the executable and $WAITS the shell functions that wait with a bound, and returns its exit status.
    int Run(std::string_view command) {
        // The parentheses make the command one group, so that 2>&1 catches the errors of all its
        // parts; popen reads standard output alone. The null sound driver is a default that a
        // command can override with env, as the test of the missing sound device does.
        const std::string line =
            fmt::format("cd '{}' && export GAME='{}' WAITS='{}' ALSOFT_DRIVERS=null && ({}) 2>&1",
                        folder.Path().string(), (Platform::ExecutableFolder() / "fizzwick").string(),
                        (Testing::SourceFolder() / "tests/app/waits.sh").string(), command);
        FILE* pipe = popen(line.c_str(), "r");
        // Tests call Run in loops, so output must hold the last run alone.
        output.clear();
        // The letter is an int so that byte 255 stays distinct from EOF. Reading ends when the
        // last process holding the pipe has closed it, so a game left in the background with its
        // output still on the pipe keeps Run waiting.
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
        // Closed after everything is read, since a command blocked on a full pipe could not end.
        // An exit with 2 comes back as wait status 512 on Linux, which WEXITSTATUS turns into 2; a
        // shell ended by a signal gives -1, which no test expects.
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Runs a shell command on an X display of its own, whose screen has the size given.
    int RunOnDisplay(std::pair<int, int> screen, std::string_view command) {
        // Just the tool's path is quoted. The command is left bare for the shell to split into
        // words, so a caller must quote its own paths and wrap a compound command in sh -c.
        return Run(fmt::format("'{}' {}x{} {}", (Testing::SourceFolder() / "tools/own-display").string(), screen.first,
                               screen.second, command));
    }

    // The screen is exactly as large as the window that the game opens when no --size is given.
    int RunInWindow(std::string_view command) { return RunOnDisplay({1334, 750}, command); }

    // Must stay above ownFolders, which is built from its path: members are initialised in the
    // order of their declaration and destroyed in reverse.
    Platform::TemporaryFolder folder;
    Testing::OwnFolders ownFolders{folder.Path()};
    // Standard output and standard error of the last Run, mixed in the order they were written.
    std::string output;
};

TEST_F(Executable, OpensARealWindowAndQuitsByItsOwnDialog) {
    EXPECT_EQ(RunInWindow(fmt::format("'{}'", (Testing::SourceFolder() / "tests/app/quit_by_mouse.sh").string())), 0)
        << output;
    // Commands start in the test's folder, so a relative data folder of the game ends up here.
    EXPECT_TRUE(exists(folder.Path() / "data/saves/player.dat"));
}

TEST_F(Executable, SaysOnceInItsOwnWordsThatItPlaysSilentWithoutASoundDevice) {
    // No machine has a sound card of this name, so each stands for one that has none.
    const std::string quit = (Testing::SourceFolder() / "tests/app/quit_by_mouse.sh").string();
    // This env comes after the export in Run and so replaces the null driver, which would have
    // counted as a working device.
    EXPECT_EQ(RunInWindow(fmt::format("env ALSOFT_DRIVERS=alsa ALSA_CARD=Nowhere '{}'", quit)), 0) << output;
    // Under the sanitizers their runtime may add lines of its own, which begin with its process number.
    std::string said;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Drops lines such as "==123==..." and keeps the rest, so the comparison below fails on a
        // second warning as well as on any other message.
        if (!line.starts_with("==")) said += line + "\n";
    }
    EXPECT_EQ(said, "warning: There is no sound device; the game plays silent.\n");
}

TEST_F(Executable, ShowsWhatItDrawsInAWindowOfAnySize) {
    const auto drive = Platform::ExecutableFolder() / "fizzwick-drive";
    const auto script = Testing::SourceFolder() / "tests/app/window_sizes.sh";
    // The script gets "." as its folder, which is the test's own, so the pictures are looked for
    // there below.
    EXPECT_EQ(RunOnDisplay({1600, 900}, fmt::format("'{}' '{}' .", script.string(), drive.string())), 0) << output;

    std::istringstream changes(output);
    int shown = 0;
    for (std::string line; std::getline(changes, line);) {
        // The first word of a line numbers the change: a line that begins with "3 " leads to
        // shot-3-first.png and shown-3-first.xwd, then to shot-3.png and shown-3.xwd.
        const std::string number = line.substr(0, line.find(' '));
        // Other output of the script is passed over. The cast is needed because isdigit is
        // undefined for a negative char.
        if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) continue;
        // In the first frame after the window system reports the change, and once the window has settled.
        for (const std::string moment : {"-first", ""}) {
            SCOPED_TRACE(line + moment);
            const auto shot =
                Engine::Bitmap::Decode(Engine::ReadFile(folder.Path() / ("shot-" + number + moment + ".png")));
            const Engine::Bitmap window = ReadWindowDump(folder.Path() / ("shown-" + number + moment + ".xwd"));
            // Both checks must stop the test: the next line looks into the decoded shot, and the
            // count below uses one index for both pictures, which holds only if their sizes agree.
            ASSERT_TRUE(shot);
            ASSERT_EQ(std::pair(window.Width(), window.Height()), std::pair(shot->Width(), shot->Height()));
            // Counts over all pixels row by row, so that a failure tells how much differs. Alpha
            // is left out, as the dump's is made up by ReadWindowDump.
            const auto differing =
                std::ranges::count_if(std::views::iota(0, window.Width() * window.Height()), [&](int at) {
                    const Engine::Pixel drawn = shot->Pixels()[at], seen = window.Pixels()[at];
                    return std::tie(drawn.r, drawn.g, drawn.b) != std::tie(seen.r, seen.g, seen.b);
                });
            EXPECT_EQ(differing, 0) << " pixels of " << window.Width() << "x" << window.Height();
        }
        ++shown;
    }
    // Without this count, a script that reported no changes would pass with nothing compared.
    EXPECT_EQ(shown, 9) << output;
}

// The process in $! is timeout, which passes the final kill on to the game and also bounds a game
// that hangs. The single quotes leave $WAITS and $GAME to the inner shell, which has them from
// Run's export.
TEST_F(Executable, FillsTheScreenWithNoWindowManager) {
    // Still playing some seconds after its window has come up.
    EXPECT_EQ(
        RunOnDisplay({1600, 900},
                     "sh -c '. \"$WAITS\"; "
                     "timeout 200 $GAME --fullscreen --data-dir data & game=$!; "
                     "window=$(wait_until 100 \"The window\" xdotool search --onlyvisible --name \"Fizzwick 2\" | "
                     "head -n 1); sleep 8; xdotool getwindowgeometry $window; kill $game'"),
        0)
        << output;
    EXPECT_THAT(output, HasSubstr("Geometry: 1600x900"));
}

TEST_F(Executable, LeavesFullScreenForAWindowOfItsOwnSize) {
    const std::string script = (Testing::SourceFolder() / "tests/app/full_screen_and_back.sh").string();
    // Arguments for the game and the window size they should lead to; the empty ones stand for the
    // default size.
    const std::pair<std::string, std::pair<int, int>> cases[] = {{"", {1334, 750}}, {"--size 1000x600", {1000, 600}}};
    constexpr std::pair Screen{1600, 900};
    for (const auto& [arguments, size] : cases) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunOnDisplay(Screen, fmt::format("'{}' {}", script, arguments)), 0) << output;
        // The word splits the output in two: the geometry before it belongs to the full screen,
        // the one after it to the window.
        const std::size_t windowed = output.find("windowed");
        ASSERT_NE(windowed, std::string::npos) << output;
        EXPECT_THAT(output.substr(0, windowed), HasSubstr(fmt::format("Geometry: {}x{}", Screen.first, Screen.second)));
        EXPECT_THAT(output.substr(windowed), HasSubstr(fmt::format("Geometry: {}x{}", size.first, size.second)));
        // Whole on the screen.
        int x = -1, y = -1;
        // Searched from the split onwards, so that a position printed for the full screen is not
        // taken for the window's.
        const std::size_t place = output.find("Position: ", windowed);
        ASSERT_EQ(std::sscanf(output.c_str() + place, "Position: %d,%d", &x, &y), 2) << output;
        // On this screen the default window may start no further than 266,150, since 1600 - 1334 =
        // 266 and 900 - 750 = 150.
        EXPECT_TRUE(x >= 0 && y >= 0 && x + size.first <= Screen.first && y + size.second <= Screen.second)
            << x << "," << y;
    }
}

TEST_F(Executable, RefusesAFolderThatAnotherRunningGameUsesUntilThatOneEnds) {
    const auto drive = Platform::ExecutableFolder() / "fizzwick-drive";
    const auto script = Testing::SourceFolder() / "tests/app/one_game_per_folder.sh";
    // One run of the script plays all the cases below, so nothing is left to check if it fails.
    ASSERT_EQ(RunInWindow(fmt::format("env DRIVE='{}' '{}'", drive.string(), script.string())), 0) << output;
    // The game tells it in a window too, and on the console as an error; the driver as an error on the console alone.
    const auto refused = [this](std::string_view used, bool inWindow = true) {
        // For "data" this gives "ended 1 in a window: error: Another game ... uses the folder",
        // then the full path of data in the test's folder; with inWindow false the words "in a
        // window" drop out.
        return fmt::format("ended 1{}: error: Another game that is running uses the folder {}; close that one first.",
                           inWindow ? " in a window" : "", (folder.Path() / used).string());
    };
    // The label that the script prints for a start of the game or driver, and how that start
    // should turn out.
    const std::pair<std::string_view, std::string> cases[] = {
        {"first", "plays"},
        {"second on the same folder", refused("data")},
        {"driver on the same folder", refused("data", false)},
        {"second after the first was killed", "plays"},
        {"other folder", "plays"},
        {"driver", "plays"},
        {"game on the driver's folder", refused("driven")},
        {"first in the user's folders", "plays"},
        {"second in the user's folders", refused(".local/share/fizzwick")},
        {"in the user's data folder by name", refused(".local/share/fizzwick")},
    };
    // The newline in the pattern ties the outcome to the end of its line, so extra words after it
    // fail. The order of the lines is not checked.
    for (const auto& [game, outcome] : cases) EXPECT_THAT(output, HasSubstr(fmt::format("{} {}\n", game, outcome)));
}

TEST_F(Executable, QuitsCleanlyOnATerminationAnInterruptOrAHangUp) {
    const std::string script = (Testing::SourceFolder() / "tests/app/quit_by_signal.sh").string();
    // "HUP minimised" is put in unquoted and so reaches the script as two arguments.
    for (const std::string_view signal : {"TERM", "INT", "HUP", "HUP minimised", "TERM minimised"}) {
        SCOPED_TRACE(signal);
        // If the script hangs, timeout ends it with status 124, which fails here instead of
        // stalling the tests.
        EXPECT_EQ(RunInWindow(fmt::format("timeout 200 '{}' {}", script, signal)), 0) << output;
    }
}

TEST_F(Executable, RefusesTooFewDescriptorsForARunAtOnceAndAlone) {
    if (!Testing::CanUseUpDescriptors) GTEST_SKIP() << "The sanitizers need descriptors of their own to check a call";
    const std::string refused = (Testing::SourceFolder() / "tests/app/refused.sh").string();
    // Known before the sound device, the files and the content have each failed, or waited, for want of them.
    for (const int limit : {16, 46}) {
        SCOPED_TRACE(limit);
        // The limit is set in the inner shell, which exec then replaces with the game, so it binds
        // the game but not the script or the display around it.
        EXPECT_EQ(RunInWindow(fmt::format("'{}' sh -c 'ulimit -n {} && exec $GAME'", refused, limit)), 0) << output;
        EXPECT_EQ(output, "error: The game cannot go on: Too many open files\nin a window\nended 1\n");
    }
}

TEST_F(Executable, EndsTogetherWithTheWindowOfItsRefusalOnATerminationAnInterruptOrAHangUp) {
    const std::string script = (Testing::SourceFolder() / "tests/app/refusal_ended_by_signal.sh").string();
    // KILL cannot be caught, so the shell reports 128 + 9 = 137. In the other cases the game still
    // ends with the 1 of its refusal.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"TERM game", "game ended 1"},   {"INT game", "game ended 1"},    {"HUP game", "game ended 1"},
        {"KILL game", "game ended 137"}, {"TERM window", "game ended 1"}, {"HUP window", "game ended 1"},
    };
    for (const auto& [signal, ending] : cases) {
        SCOPED_TRACE(signal);
        EXPECT_EQ(RunInWindow(fmt::format("'{}' {}", script, signal)), 0) << output;
        // Compared whole, so the window and its process must both be reported gone, in this order
        // and with no further message.
        EXPECT_EQ(output, fmt::format("{}\nwindow gone\nits process ended\n", ending));
    }
}

TEST_F(Executable, SaysOnceWhenVerboseHowItDrawsAndShowsFrames) {
    // Settings for env and the way of showing frames they should lead to. The second has SDL use
    // EGL on X11; the first leaves SDL its own choice.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "copying the parts that changed to the window."},
        {"SDL_VIDEO_X11_FORCE_EGL=1", "swapping the buffers in step with the display"},
    };
    for (const auto& [environment, way] : cases) {
        SCOPED_TRACE(environment);
        // Here env replaces itself with the game, so $! is the game's own process, as the search
        // by --pid requires. A wrapper that stays, such as timeout, would put its own number there
        // and the window would not be found.
        EXPECT_EQ(RunInWindow(fmt::format("sh -c '. \"$WAITS\"; env {} $GAME --verbose --data-dir data & game=$!; "
                                          "wait_until 100 \"The window\" xdotool search --onlyvisible --pid $game "
                                          ">/dev/null; kill $game; finish_within 60 \"The end\" $game'",
                                          environment)),
                  0)
            << output;
        std::size_t said = 0;
        // Stepping one past each match lets the next search go on; otherwise it would find the
        // same place for ever.
        for (std::size_t at = 0; (at = output.find("info: Drawing with ", at)) != std::string::npos; ++at) ++said;
        EXPECT_EQ(said, 1u) << output;
        EXPECT_THAT(output, HasSubstr(way));
    }
}

TEST_F(Executable, EndsAMistakeOnTheCommandLineWithTwoAndASentence) {
    // A command and the sentence, or just its telling end, that it should print. In the shell ''
    // passes an argument that is empty but present, which is told apart from a missing one. The
    // octal \377 is byte 255, which UTF-8 never uses, so U+FFFD is expected in its place.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"$GAME --frobnicate", "fizzwick does not take '--frobnicate'; --help lists what it takes."},
        {"$GAME 1:12", "fizzwick does not take '1:12'; --help lists what it takes."},
        {"$GAME --fullscreen=maybe", "--fullscreen takes no value, not 'maybe'."},
        {"$GAME --size big", "A size reads like 1334x750, from 320x180 to 8192x8192; 'big' does not."},
        {"$GAME --size 100x100", "'100x100' does not."},
        {"$GAME --level 3:1", "There is no level '3:1'. Write VENUE:NUMBER or map:VENUE:NUMBER, from 1:1 to 2:47."},
        {"$GAME --level map:1", "There is no level 'map:1'."},
        {"$GAME --size", "--size needs a value, WxH."},
        {"$GAME --level", "--level needs a value, [map:]VENUE:NUMBER."},
        {"$GAME --data-dir", "--data-dir needs a value, DIR."},
        {"$GAME --backend", "--backend needs a value, FILE."},
        {"$GAME --size ''", "--size needs a value, WxH, and was given an empty one."},
        {"$GAME --level ''", "--level needs a value, [map:]VENUE:NUMBER, and was given an empty one."},
        {"$GAME --data-dir ''", "--data-dir needs a value, DIR, and was given an empty one."},
        {"$GAME --backend ''", "--backend needs a value, FILE, and was given an empty one."},
        {"$DRIVE --frobnicate", "fizzwick-drive does not take '--frobnicate'; --help lists what it takes."},
        {"$DRIVE --seed many", "--seed takes N, not 'many'."},
        {"$DRIVE --fps 0", "--fps: Value 0 not in range 1 to 1000."},
        {"$DRIVE --level 2:48", "There is no level '2:48'."},
        {"$DRIVE --size 10x", "'10x' does not."},
        {"$DRIVE --fps", "--fps needs a value, N."},
        {"$DRIVE --data-dir ''", "--data-dir needs a value, DIR, and was given an empty one."},
        {"$DRIVE --backend ''", "--backend needs a value, FILE, and was given an empty one."},
        {"$DRIVE --seed ''", "--seed needs a value, N, and was given an empty one."},
        {"$DRIVE --size ''", "--size needs a value, WxH, and was given an empty one."},
        {"$DRIVE --fps ''", "--fps needs a value, N, and was given an empty one."},
        {"$DRIVE --level ''", "--level needs a value, [map:]VENUE:NUMBER, and was given an empty one."},
        // Each option that takes a value, given more than once.
        {"$GAME --size 800x600 --size 900x600", "--size was given twice; it takes one value, WxH."},
        {"$GAME --level 1:1 --level=1:2", "--level was given twice; it takes one value, [map:]VENUE:NUMBER."},
        {"$GAME --data-dir a --data-dir b", "--data-dir was given twice; it takes one value, DIR."},
        {"$GAME --backend a --backend b --backend c", "--backend was given 3 times; it takes one value, FILE."},
        {"$DRIVE --data-dir a --data-dir a", "--data-dir was given twice; it takes one value, DIR."},
        {"$DRIVE --backend a --backend b", "--backend was given twice; it takes one value, FILE."},
        {"$DRIVE --seed 1 --seed 2", "--seed was given twice; it takes one value, N."},
        {"$DRIVE --size 800x600 --size 900x600", "--size was given twice; it takes one value, WxH."},
        {"$DRIVE --fps 30 --fps 60", "--fps was given twice; it takes one value, N."},
        {"$DRIVE --level 1:1 --level 1:2", "--level was given twice; it takes one value, [map:]VENUE:NUMBER."},
        // Bytes that are not UTF-8, in each place that a sentence quotes what it was given.
        {"$GAME --frobnicate\377", "fizzwick does not take '--frobnicate\uFFFD'; --help lists what it takes."},
        {"$GAME --fullscreen=\377", "--fullscreen takes no value, not '\uFFFD'."},
        {"$GAME --size 1334x\377", "'1334x\uFFFD' does not."},
        {"$GAME --level 1:\377", "There is no level '1:\uFFFD'."},
        {"$DRIVE --seed \377", "--seed takes N, not '\uFFFD'."},
        {"$DRIVE \377", "File does not exist: \uFFFD."},
    };
    // Run exports no $DRIVE, so each command below is preceded by an assignment in the same shell,
    // which then expands it.
    const std::string drive = (Platform::ExecutableFolder() / "fizzwick-drive").string();
    for (const auto& [command, sentence] : cases) {
        SCOPED_TRACE(command);
        // Refused before any window opens, or the game would say that there is no display.
        EXPECT_EQ(Run(fmt::format("DRIVE='{}' && env -u DISPLAY {} </dev/null", drive, command)), 2);
        EXPECT_THAT(output, HasSubstr(sentence));
        // With standard error merged into output, a single newline means that nothing was printed
        // besides the one sentence.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_EQ(Engine::Log::WellFormed(output), output);
    }
    // Asking for these is no mistake, so they end with 0 where the cases above end with 2.
    for (const std::string_view asked : {"--help", "--version"}) {
        EXPECT_EQ(Run(fmt::format("$GAME {}", asked)), 0) << output;
    }
}

TEST_F(Executable, RefusesInOneSentence) {
    const std::string refused = (Testing::SourceFolder() / "tests/app/refused.sh").string();
    // Put into the last case by its full path, since $DRIVE is not set for these commands.
    const std::string drive = (Platform::ExecutableFolder() / "fizzwick-drive").string();
    // The command to start, a part of what it should say, and whether it should say it in a window
    // as well as on the console.
    const struct {
        std::string command, said;
        bool inWindow;
    } cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $GAME", "error: The game cannot find a display", false},
        {"$GAME --data-dir /proc/fizzwick", "error: The game cannot write to the folder", true},
        {"env MESA_GLES_VERSION_OVERRIDE=2.0 $GAME", "error: The game needs OpenGL ES 3", true},
        {"sh -c 'cp $GAME alone && ./alone'", "error: The game's assets are missing", true},
        // As the driver and the tests draw, with nobody to close a window.
        {"env SDL_VIDEODRIVER=offscreen $GAME --data-dir /proc/fizzwick", "error: The game cannot write to the folder",
         false},
        {"env SDL_VIDEODRIVER=dummy $GAME --data-dir /proc/fizzwick", "error: The game cannot write to the folder",
         false},
        // A folder's name that is not UTF-8, however it is given.
        {"$GAME --data-dir /proc/fizzwick\377", "error: The game cannot write to the folder /proc/fizzwick\uFFFD.",
         true},
        {"env XDG_DATA_HOME=/proc/\377 $GAME", "error: The game cannot write to the folder /proc/\uFFFD/fizzwick.",
         true},
        {fmt::format("'{}' --data-dir /proc/fizzwick\377", drive),
         "The game cannot write to the folder /proc/fizzwick\uFFFD.", false},
    };
    for (const auto& [command, said, inWindow] : cases) {
        SCOPED_TRACE(command);
        // The words of the command become arguments of the script. That is why the case with && is
        // wrapped in sh -c: bare, its second half would run outside the script.
        EXPECT_EQ(RunInWindow(fmt::format("'{}' {}", refused, command)), 0) << output;
        EXPECT_THAT(output, HasSubstr(said));
        // Both endings close with status 1, and they differ in whether a window was seen, so a
        // window that should not open fails as surely as one that is missing.
        EXPECT_THAT(output, HasSubstr(inWindow ? "\nin a window\nended 1\n" : "\non the console alone\nended 1\n"));
        EXPECT_EQ(Engine::Log::WellFormed(output), output);
    }
}

}  // namespace
