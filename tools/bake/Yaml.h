#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Node.h"

namespace Bake {

/// Both throw a ContentError for bad syntax or a key given twice. Anchors and `<<` merges work.
Engine::Node ParseYaml(std::string_view text, std::string fileName = "(text)");
Engine::Node LoadYaml(const std::filesystem::path& file);

/// How messages name a content file: its path from the content folder's parent.
std::string DisplayName(const std::filesystem::path& file);

}  // namespace Bake
