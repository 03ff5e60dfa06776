/*
 * Reads the command line, opens the window and runs the game in it frame by frame until the game
 * or the window asks to stop. `main` gathers the options, claims the folders and builds the window
 * before the game. `Play` then drives the game's runtime and shuts it down at the end. A standard
 * exception from the folders, the window or the game ends in one printed line and a failure code.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/developer/DeveloperLevel.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/desktop/Window.h"

namespace {

void Play(Platform::Window& window, Engine::Runtime& runtime) {
    Platform::FramePacer pacer;
    // The order matters: once the game wants to quit, `Pump` is not called again and no further
    // frame is stepped.
    while (!Engine::Application::WantsToQuit() && window.Pump(runtime)) {
        runtime.Step(pacer.Begin());
        auto& rendering = Engine::Runtime::Get<Engine::RenderSystem>();
        // `Changed` is read only after `Draw`, so that `Present` is told about this frame and not
        // the last.
        rendering.Draw(window.BufferAge());
        window.Present(rendering.Changed());
        pacer.End();
    }
    // The player is done: what quitting still writes need not keep the window up.
    window.Hide();
    runtime.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    Fizzwick2::LaunchOptions launch{.seed = std::random_device{}(), .attended = true};
    std::string size = "1334x750";
    bool fullscreen = false;
    bool verbose = false;

    CLI::App options("Fizzwick 2: run a bar of magic drinks.", "fizzwick");
    options.set_version_flag("--version", "Fizzwick 2, version " + Fizzwick2::Game::Version());
    options.add_option("--data-dir", launch.dataFolder, "Keep the save, cache and settings in this folder")
        ->type_name("DIR")
        ->check(Fizzwick2::Readable());
    options.add_option("--size", size, "The window's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(Fizzwick2::Readable(Platform::WindowSize::Parse));
    options.add_flag("--fullscreen", fullscreen, "Fill the screen");
    options.add_flag("--offline", launch.offline, "Play as if there were no network");
    options.add_option("--backend", launch.backendFile, "Keep the cloud copy in this file")
        ->type_name("FILE")
        ->check(Fizzwick2::Readable());
    options.add_option("--level", launch.level, "Try a level, or the map before it, on a throw-away profile")
        ->type_name("[map:]VENUE:NUMBER")
        ->check(Fizzwick2::Readable(Fizzwick2::DeveloperLevel::Parse));
    options.add_flag("--show-fps", launch.showFps, "Show the frame rate");
    options.add_flag("--verbose", verbose, "Log more than warnings and errors");
    // A value here is the exit code of a run that ends now, before any folder is claimed or window
    // opened.
    if (const auto ending = Fizzwick2::ReadCommandLine(options, argc, argv)) return *ending;
    Engine::Log::SetPrintLevel(verbose ? Engine::Log::Level::Info : Engine::Log::Level::Warning);

    try {
        Fizzwick2::Game::ClaimFolders(launch);
        using Mode = Platform::Window::Mode;
        Platform::Window window("Fizzwick 2", Platform::WindowSize::Parse(size),
                                fullscreen ? Mode::Fullscreen : Mode::Windowed);
        // `launch` is moved from here, so `ClaimFolders` has to use it earlier. The game is
        // declared after the window and is therefore destroyed first, while the window still
        // exists.
        Fizzwick2::Game game(std::move(launch));
        Play(window, game.GetRuntime());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::PrintLine(error.what());
        return EXIT_FAILURE;
    }
}
