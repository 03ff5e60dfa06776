#pragma once

#include "bake/Step.h"

namespace Bake {

/// What one job made.
struct Batch {
    std::string job;
    std::string key;  ///< Differs whenever the outputs may.
    std::vector<Output> outputs;
};

/// Writes the bundles and loose files that changed and the catalogue, and removes what earlier bakes made that is no
/// longer wanted. Returns how many files it wrote; throws when two jobs made the same entry.
int Pack(const std::vector<Batch>& batches, const std::filesystem::path& folder);

}  // namespace Bake
