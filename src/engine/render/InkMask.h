#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/ClipStack.h"

namespace Engine {

/// Which texels of a page hold anything at all. A texel that is clear in every channel adds nothing to any pixel it is
/// drawn on, blended, so a quad can change only the pixels near its inked texels.
class InkMask {
public:
    /// Until written, every texel counts as inked.
    InkMask(int width, int height);

    void Write(int x, int y, const Bitmap& pixels);
    /// In texels: an octagon around every point of the area where filtering reads an inked texel; empty if there is
    /// none.
    ConvexPolygon Around(const PixelRect& area) const;

private:
    bool IsInked(int x, int y) const { return (_bits[Word(x, y)] >> (x % 64)) & 1; }
    size_t Word(int x, int y) const { return static_cast<size_t>(y) * _words + static_cast<size_t>(x / 64); }
    /// The first and last inked texel of the row within [from, to), or -1 for both if none.
    std::pair<int, int> InkedSpan(int y, int from, int to) const;

    int _width, _height, _words;
    std::vector<uint64_t> _bits;
    mutable std::unordered_map<uint64_t, ConvexPolygon> _known;  // By area.
};

}  // namespace Engine
