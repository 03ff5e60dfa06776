#pragma once

#include <string_view>

namespace Quillbyte {

/// What it means when the minimum has a part that the version lacks, as "1.2.0" against "1.2".
enum class MissingVersionPart { Fails, IsSkipped };

/// Compares dotted versions by their numbers, skipping parts that are not numbers. An empty minimum is always met.
bool MeetsMinimumVersionRequirement(std::string_view minimum, std::string_view version, MissingVersionPart missing);

}  // namespace Quillbyte
