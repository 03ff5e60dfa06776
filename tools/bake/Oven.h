#pragma once

#include <filesystem>

#include "bake/Step.h"

namespace Bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path output;
    /// Remembers what each job made. Several builds may share one.
    std::filesystem::path cache;
};

struct Report {
    int jobsRun = 0;
    int filesWritten = 0;
    int mistakes = 0;
};

/// Brings the output folder up to date with the content, then mounts it and loads every table, template and scene the
/// way the game would. Each mistake is logged with its file and line.
Report BakeAll(const Folders& folders, const std::vector<Step::Plan>& steps = Step::All());

}  // namespace Bake
