/*
 * Turns the command line into `Drive::Options`, builds one `Drive::Driver` from them and feeds it
 * a script line by line, from a file or standard input. Each command's answer goes to standard
 * output as one line of JSON. The exit status sums up the run: it needs a good answer to each
 * command and no error in the log.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/developer/DeveloperLevel.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Refusal.h"

namespace {

bool RunScript(Drive::Driver& driver, std::istream& script) {
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        // Counting `\r` as blank lets empty lines of a script with Windows line ends be skipped
        // too. Skipped lines print nothing, so answers match commands, not script lines.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const Drive::Json answer = driver.Execute(line);
        // Invalid UTF-8 in an answer is replaced, where the default handler would throw and end
        // the run. `std::endl` flushes, so a program at the other end of a pipe can read this
        // answer before it sends its next command.
        std::cout << answer.dump(-1, ' ', false, Drive::Json::error_handler_t::replace) << std::endl;
        // A failed command doesn't stop the script, but the result stays false from then on.
        succeeded = succeeded && answer["ok"];
    }
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    using Engine::Log::Level;
    Drive::Options settings;
    std::string size = "1334x750";
    std::string scriptFile;
    bool verbose = false;

    CLI::App options("Plays Fizzwick 2 without a player: a command a line in, a line of JSON out.", "fizzwick-drive");
    using Fizzwick2::Readable;
    options.add_option("--data-dir", settings.launch.dataFolder, "The game's data; a fresh folder if left out")
        ->type_name("DIR")
        ->check(Readable());
    options.add_option("--backend", settings.launch.backendFile, "The local backend's file")
        ->type_name("FILE")
        ->check(Readable());
    options.add_option("--seed", settings.launch.seed, "Seeds the game's random numbers")
        ->type_name("N")
        ->check(Readable());
    options.add_option("--size", size, "The screen's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(Readable(Platform::WindowSize::Parse));
    options.add_option("--fps", settings.framesPerSecond, "Frames to a virtual second")
        ->type_name("N")
        ->check(Readable())
        ->check(CLI::Range(1, 1000).description(""));
    options.add_option("--level", settings.launch.level, "Starts [map:]VENUE:NUMBER on a throw-away profile")
        ->type_name("[map:]VENUE:NUMBER")
        ->check(Readable(Fizzwick2::DeveloperLevel::Parse));
    options.add_flag("--show-fps", settings.launch.showFps, "Shows the frame rate, as the game does");
    options.add_flag("--draw", settings.drawEveryFrame, "Draws every frame");
    options.add_flag("--window", settings.window, "Draws in a window on the display, where `show` plays in real time");
    options.add_flag("--sound", settings.sound, "Mixes the sound as a loudspeaker would be given it, for `sound`");
    options.add_flag("--verbose", verbose, "Logs more than warnings and errors");
    options.add_option("script", scriptFile, "The commands; standard input if left out")
        ->type_name("SCRIPT")
        ->check(CLI::ExistingFile);
    // A value here ends the program with that exit code before a driver exists.
    if (const auto ending = Fizzwick2::ReadCommandLine(options, argc, argv)) return *ending;

    Engine::Log::SetPrintLevel(verbose ? Level::Info : Level::Warning);
    bool loggedError = false;
    // Declared outside the `try` block, so it outlives the driver and also catches errors logged
    // while the driver is destroyed.
    const Engine::Log::Listener watch([&](Level level, std::string_view) { loggedError |= level == Level::Error; });
    bool succeeded = false;
    try {
        settings.size = Platform::WindowSize::Parse(size);
        // Data that lasts beyond this run must not see the clock jump back in the next.
        if (!settings.launch.dataFolder.empty()) settings.startTime = Engine::Clock::UtcNow();
        Drive::Driver driver(settings);
        // Without a script name this stream fails to open and is never read, as `std::cin` is
        // chosen instead.
        std::ifstream file(scriptFile);
        succeeded = RunScript(driver, scriptFile.empty() ? std::cin : file);
    } catch (const std::exception& error) {
        // As the game ends on it.
        Engine::Log::Fatal(error);
    }
    // An exception leaves `succeeded` false. A script with no commands succeeds unless an error
    // was logged.
    return succeeded && !loggedError ? EXIT_SUCCESS : EXIT_FAILURE;
}
