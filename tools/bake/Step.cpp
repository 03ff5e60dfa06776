/*
 * Finds and names content files, and holds the lists in which steps and commands register
 * themselves.
 */
#include "bake/Step.h"

#include <algorithm>

namespace Bake {

namespace fs = std::filesystem;

std::vector<fs::path> Content::Files(std::string_view folder, std::string_view extension) const {
    std::vector<fs::path> files;
    if (!fs::is_directory(_root / folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are walked in no fixed order; sorting keeps the order of jobs, and so the bundle
    // signatures, the same from bake to bake.
    std::ranges::sort(files);
    return files;
}

std::string Content::NameOf(const fs::path& file, std::string_view folder) const {
    return file.lexically_relative(_root / folder).replace_extension().generic_string();
}

std::vector<Step::Plan>& Step::All() {
    // Created on first use, so static objects in other sources can register whatever order they
    // are initialised in.
    static std::vector<Plan> plans;
    return plans;
}

std::vector<Command>& Command::All() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace Bake
