#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Finds room for rectangles on a page, in rows. Packs best when given the tallest first.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    std::optional<PixelRect> Place(int width, int height);
    int UsedWidth() const;
    int UsedHeight() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }

private:
    int _width;
    int _height;
    std::vector<PixelRect> _shelves;  // The filled part of each row.
};

}  // namespace Engine
