/*
 * Adds each rectangle at the right end of the lowest row that can hold it, or opens a new row
 * above the last; room once given is not taken back.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace Engine {

std::optional<PixelRect> ShelfPacker::Place(int width, int height) {
    if (width > _width) return std::nullopt;
    PixelRect* best = nullptr;
    for (PixelRect& shelf : _shelves) {
        const bool fits = shelf.height >= height && shelf.width + width <= _width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A piece 10 high avoids rows more than 20 high while a new row still fits on the page, and
    // settles for one after that.
    const bool wasteful = !best || best->height > 2 * height;
    if (wasteful && UsedHeight() + height <= _height)
        best = &_shelves.emplace_back(PixelRect{0, UsedHeight(), 0, height});
    if (!best) return std::nullopt;
    best->width += width;
    return PixelRect{best->width - width, best->y, width, height};
}

int ShelfPacker::UsedWidth() const {
    return _shelves.empty() ? 0 : std::ranges::max(_shelves, {}, &PixelRect::width).width;
}

}  // namespace Engine
