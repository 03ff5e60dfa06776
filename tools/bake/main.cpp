/*
 * Reads the command line and either runs one named command or, when none is given, bakes
 * everything. The folders start from defaults beside the executable and can be replaced by
 * options, so they are final only after parsing. The exit code tells a calling script whether the
 * command threw or the bake found mistakes.
 */
#include <CLI/CLI.hpp>

#include "bake/Oven.h"
#include "bake/Step.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/desktop/Folders.h"

namespace {

/// Lets a command see what the last bake made. A catalogue of an older format is only replaced.
void MountEarlierBake(const std::filesystem::path& folder) {
    // Before the first bake there is no catalogue, and a command simply runs without one.
    if (!exists(folder / Engine::Assets::CatalogueFile)) return;
    try {
        Engine::Assets::Mount(folder);
    } catch (const Engine::ContentError& error) {
        // Only a ContentError is let pass here; anything else reaches the handler in RunCommand
        // and fails the command.
        Engine::Log::Info(error.what());
    }
}

int RunCommand(const Bake::Command& command, const std::vector<std::string>& arguments, const Bake::Folders& folders) {
    try {
        MountEarlierBake(folders.output);
        // The runtime lives until the command has returned, and is gone before the handler below
        // logs an error.
        const Engine::Runtime runtime;
        command.run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path build = Platform::ExecutableFolder();
    Bake::Folders folders{build.parent_path() / "content", build / "assets", build / "bake-cache"};

    CLI::App options("Turns the game's content into bundles, and checks it.", "fizzwick-bake");
    options.add_option("--content", folders.content, "The content folder");
    options.add_option("--output", folders.output, "Where the bundles go");
    options.add_option("--cache", folders.cache, "Where finished work is remembered")->envname("FIZZWICK_BAKE_CACHE");
    std::vector<std::string> arguments;
    for (const Bake::Command& command : Bake::Command::All()) {
        // The subcommands all fill the same vector, and each demands exactly as many words as its
        // command lists.
        options.add_subcommand(command.name, command.description)
            ->add_option("arguments", arguments, CLI::detail::join(command.arguments, " "))
            ->expected(static_cast<int>(command.arguments.size()))
            ->required();
    }
    // On a parsing error or a request for help, this macro prints the text and returns from main,
    // so nothing is baked.
    CLI11_PARSE(options, argc, argv);

    for (const Bake::Command& command : Bake::Command::All()) {
        if (options.got_subcommand(command.name)) return RunCommand(command, arguments, folders);
    }
    const Bake::Report report = Bake::BakeAll(folders);
    if (report.mistakes > 0) fmt::print(stderr, "The bake found {} mistake(s) in the content.\n", report.mistakes);
    return report.mistakes > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
