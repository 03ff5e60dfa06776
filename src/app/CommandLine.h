#pragma once

#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace Fizzwick2 {

/// The code that a mistake on the command line ends the run with, as it is for command-line tools.
constexpr int UsageError = 2;

/// A check of an option's value that refuses an empty one, and one that `read` throws a sentence for.
CLI::Validator Readable(std::function<void(const std::string&)> read = {});

/// Reads the command line into the options' variables. Returns the code to end with at once: success after --help
/// or --version, which are printed, or `UsageError` after a sentence on standard error for a mistake. Nothing if the
/// run is to go on.
std::optional<int> ReadCommandLine(CLI::App& options, int argc, char** argv);

}  // namespace Fizzwick2
