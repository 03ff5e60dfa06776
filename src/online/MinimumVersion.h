#pragma once

#include <string_view>
#include <vector>

#include "online/JsonValue.h"

namespace Quillbyte {

/// What it means when the minimum has a part that the version lacks, as "1.2.0" against "1.2".
enum class MissingVersionPart { Fails, IsSkipped };

/// Compares dotted versions by their numbers, skipping parts that are not numbers. An empty minimum is always met.
bool MeetsMinimumVersionRequirement(std::string_view minimum, std::string_view version, MissingVersionPart missing);

/// The objects of a list whose "min_version" this app meets.
std::vector<JsonValue> EntriesForThisVersion(const JsonValue& list, MissingVersionPart missing);

}  // namespace Quillbyte
