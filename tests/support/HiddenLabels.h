#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// The labels of what is open that the bubble of this name, which shows over it, hides where it could have hidden
/// none: "path \"text\"" each. Only the bubble's canvas and what lies under a screen over the label are left out.
std::vector<std::string> LabelsHiddenBy(std::string_view name);

}  // namespace Testing
