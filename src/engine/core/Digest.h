#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace Engine
