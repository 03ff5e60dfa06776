/*
 * Runs the CLI11 parser and turns a failed parse into one plain sentence. ReadCommandLine catches
 * what the parser throws; Sentence picks the wording from the exception's type and, where the type
 * is not enough, from the text of its message. Readable builds the checks whose refusals come back
 * through that same path as validation errors.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace Fizzwick2 {

namespace {

/// What a check gives back for an empty value, which the sentence then names the option in.
constexpr std::string_view Empty = "empty";

/// The option that the library names at the start of its message ("--size: ..."), and the rest.
std::pair<std::string, std::string> NameAndRest(const std::string& message) {
    // Only a message that starts with a dash names an option: "--size: too big" gives "--size" and
    // "too big". Otherwise the name is empty and the message stays whole.
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos || !message.starts_with('-')) return {"", message};
    return {message.substr(0, colon), message.substr(colon + 2)};
}

std::string Sentence(const CLI::App& options, const CLI::ParseError& error) {
    const std::string program = options.get_name();
    const auto valueOf = [&](const std::string& name) {
        const CLI::Option* option = options.get_option_no_throw(name);
        return option ? option->get_type_name() : std::string();
    };
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        std::string unknown;
        for (const std::string& word : options.remaining()) unknown += (unknown.empty() ? "" : " ") + word;
        return fmt::format("{} does not take '{}'; --help lists what it takes.", program, unknown);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        const std::string name = NameAndRest(message).first;
        // The library says the same of an option given more than once as of one given no value.
        const CLI::Option* option = options.get_option_no_throw(name);
        // An unknown option counts as given 0 times and falls through to the missing value below.
        // A count of 2 reads "twice", 3 reads "3 times".
        if (const std::size_t given = option ? option->count() : 0; given > 1) {
            return fmt::format("{} was given {}; it takes one value, {}.", name,
                               given == 2 ? "twice" : fmt::format("{} times", given), option->get_type_name());
        }
        if (!name.empty()) return fmt::format("{} needs a value, {}.", name, valueOf(name));
    }
    constexpr std::string_view Unconverted = "Could not convert: ";  // "Could not convert: --fullscreen = maybe"
    // For the example above, the prefix is 19 characters and " = " is found at 31, so the name is
    // the 12 characters "--fullscreen" and the value starts at 34, "maybe". A message of another
    // shape falls through to the last return.
    if (const std::size_t equals = message.find(" = "); dynamic_cast<const CLI::ConversionError*>(&error) &&
                                                        message.starts_with(Unconverted) &&
                                                        equals != std::string::npos) {
        const std::string name = message.substr(Unconverted.size(), equals - Unconverted.size());
        const std::string type = valueOf(name);
        return fmt::format("{} takes {}, not '{}'.", name, type.empty() ? "no value" : type,
                           message.substr(equals + 3));
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error)) {
        const auto [name, rest] = NameAndRest(message);
        if (rest == Empty) return fmt::format("{} needs a value, {}, and was given an empty one.", name, valueOf(name));
        // The game's own checks say what is wrong in a sentence of their own.
        if (!name.empty()) return rest.ends_with('.') ? rest : fmt::format("{}: {}.", name, rest);
    }
    return fmt::format("{}: {}.", program, message);
}

}  // namespace

// An empty result means that the value is accepted. `read` is called only for what it may throw,
// and without it just the emptiness check remains.
CLI::Validator Readable(std::function<void(const std::string&)> read) {
    return CLI::Validator(
        [read = std::move(read)](std::string& value) -> std::string {
            if (value.empty()) return std::string(Empty);
            try {
                if (read) read(value);
            } catch (const std::exception& error) {
                return error.what();
            }
            return {};
        },
        "");
}

// The help and version requests derive from ParseError in CLI11, so their handlers must stay above
// that one, or --help would be reported as a mistake.
std::optional<int> ReadCommandLine(CLI::App& options, int argc, char** argv) {
    try {
        options.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp& asked) {
        return options.exit(asked);
    } catch (const CLI::CallForAllHelp& asked) {
        return options.exit(asked);
    } catch (const CLI::CallForVersion& asked) {
        return options.exit(asked);
    } catch (const CLI::ParseError& error) {
        Engine::Log::PrintLine(Sentence(options, error));
        return UsageError;
    }
}

}  // namespace Fizzwick2
