#pragma once

#include "bake/Step.h"

namespace Bake {

/// content/text/<language code>/<area>.yaml.
std::vector<Job> PlanTexts(const Content& content);

}  // namespace Bake
