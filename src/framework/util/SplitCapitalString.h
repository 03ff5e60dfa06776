#pragma once

#include <string>

namespace Common::SplitCapitalString {

/// "GiggleBerry" as "Giggle Berry". Whatever is not a capital followed by small letters is dropped.
std::string Split(const std::string& word);

}  // namespace Common::SplitCapitalString
