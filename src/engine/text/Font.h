#pragma once

#include <array>
#include <cstddef>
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

/// A font's file, read a piece at a time where its faces want it, so that a large one is not held whole.
class FontFile {
public:
    virtual ~FontFile() = default;
    virtual std::size_t Size() const = 0;
    /// Up to `count` bytes from `offset`: fewer at the end, or none if the file can no longer be read.
    virtual std::size_t Read(std::size_t offset, char* into, std::size_t count) const = 0;
};

/// A baked font, its bytes checked. Throws if there is none of that name, or if it is damaged.
std::shared_ptr<const FontFile> ReadFont(std::string_view name);

}  // namespace Engine
