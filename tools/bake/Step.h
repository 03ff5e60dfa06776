#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bake {

/// One baked file: the entry "kind/name" of a bundle or, without a bundle, a loose file in the asset folder.
struct Output {
    std::string bundle;
    std::string path;
    std::string bytes;
};

/// Work that runs beside other jobs, on any thread, and only when its inputs or its recipe have changed.
/// It reports a mistake by throwing, best an Engine::ContentError with the place.
struct Job {
    std::string name;
    std::vector<std::filesystem::path> inputs;
    /// Everything else that the outputs depend on: parameters, and a number to raise whenever the code changes.
    std::string recipe;
    std::function<std::vector<Output>()> run;
};

/// The content folder.
class Content {
public:
    explicit Content(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    /// Every file below `folder` with that extension, sorted.
    std::vector<std::filesystem::path> Files(std::string_view folder, std::string_view extension) const;
    /// A file's path below `folder`, without its extension.
    std::string NameOf(const std::filesystem::path& file, std::string_view folder) const;

private:
    std::filesystem::path _root;
};

/// A static one of these adds a step to the bake: a function that lists the jobs for one kind of content.
struct Step {
    using Plan = std::vector<Job> (*)(const Content&);

    explicit Step(Plan plan) { All().push_back(plan); }
    static std::vector<Plan>& All();
};

/// A static Registration adds a command, `fizzwick-bake NAME ARGUMENT...`. It runs in a live engine, with whatever
/// was last baked mounted.
struct Command {
    std::string name;
    std::vector<std::string> arguments;
    std::string description;
    std::function<void(const std::vector<std::string>&)> run;

    struct Registration {
        explicit Registration(Command command) { All().push_back(std::move(command)); }
    };
    static std::vector<Command>& All();
};

}  // namespace Bake
