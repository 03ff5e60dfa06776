#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"

namespace Engine {

enum class Font { Body, Title };
REFLECT_ENUM(Font, Body, Title);

/// The names of the baked fonts.
namespace FontFiles {
inline constexpr std::string_view Kind = "fonts";
inline constexpr std::string_view Body = "body";
inline constexpr std::string_view Title = "title";
inline constexpr std::string_view Fallback = "fallback";  ///< A collection, with a face for each East Asian region.
/// For the scripts that none of the above has.
inline constexpr std::array<std::string_view, 2> Scripts = {"arabic", "hebrew"};
inline constexpr std::string_view Emoji = "emoji";  ///< In colour.
}  // namespace FontFiles

/// The bytes of a baked font. Throws if there is none of that name.
std::shared_ptr<const std::string> ReadFont(std::string_view name);

}  // namespace Engine
