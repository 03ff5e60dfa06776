#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Bake {

/// Grid units in a sprite's own coordinates, y down as in its SVG.
struct SheetRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// One named group of a sheet, as pixels.
struct SpritePicture {
    std::string name;
    Engine::Bitmap pixels;
    SheetRect box;                 ///< What layout sees.
    SheetRect ink;                 ///< What the pixels cover.
    std::array<float, 4> slice{};  ///< Left, top, right, bottom.
    bool tile = false;
};

/// A mistake in a sheet, and the line it is on.
struct SheetError : std::runtime_error {
    SheetError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// Draws every sprite of an SVG sheet, in the sheet's order. Throws SheetError.
std::vector<SpritePicture> RasterizeSheet(std::string_view svg);

}  // namespace Bake
