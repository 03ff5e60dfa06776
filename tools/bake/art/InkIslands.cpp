#include "bake/art/InkIslands.h"

#include <algorithm>

namespace Bake {

using namespace Engine;

namespace {

/// In pixels around an island's ink: twice the filter's reach, for the half-size copy.
constexpr int Rim = 4;
/// More islands than this cost more in quads than they spare in pixels.
constexpr size_t MostIslands = 12;
/// Islands that together take up more than this share of the picture are not worth drawing apart.
constexpr float LargestShare = 0.6f;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

/// Adds the rectangle, merged with every island that it meets. Islands never overlap, so a merge can only reach new
/// ones through the rectangle it makes.
void Add(std::vector<PixelRect>& islands, PixelRect rect) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < islands.size();) {
            if (Area(Intersection(rect, islands[i])) > 0) {
                rect = Union(rect, islands[i]);
                islands[i] = islands.back();
                islands.pop_back();
                merged = true;
            } else {
                ++i;
            }
        }
    }
    islands.push_back(rect);
}

}  // namespace

std::vector<PixelRect> InkIslands(const Bitmap& pixels, bool wraps) {
    std::vector<PixelRect> islands;
    // Each run of ink in a row, grown by the rim.
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.At(x, y).a == 0) continue;
            const int start = x;
            while (x < pixels.Width() && pixels.At(x, y).a != 0) ++x;
            Add(islands, {start - Rim, y - Rim, x - start + 2 * Rim, 1 + 2 * Rim});
        }
    }
    if (islands.size() < 2 || islands.size() > MostIslands) return {};

    const PixelRect whole{0, 0, pixels.Width(), pixels.Height()};
    float area = 0;
    for (PixelRect& island : islands) {
        if (wraps && Area(Intersection(island, whole)) < Area(island)) return {};
        island = Intersection(island, whole);
        area += static_cast<float>(Area(island));
    }
    if (area > LargestShare * static_cast<float>(Area(whole))) return {};
    std::ranges::sort(islands, {}, [](const PixelRect& island) { return std::pair(island.y, island.x); });
    return islands;
}

}  // namespace Bake
