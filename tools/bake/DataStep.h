#pragma once

#include "bake/Step.h"

namespace Bake {

/// Tables and animators: YAML becomes the engine's nodes.
std::vector<Job> PlanTables(const Content& content);
/// The same for scenes and templates, with the templates they use expanded.
std::vector<Job> PlanObjects(const Content& content);

}  // namespace Bake
