#include "engine/render/InkMask.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

/// Filtering reads the texels whose middles lie within one texel of the point sampled. So a texel can colour points
/// from half a texel before it to half a texel after it, and half a texel more is room for rounding.
constexpr int ReachBefore = 1, ReachAfter = 2;
/// Pictures that scroll through their texels ask of new areas every frame, so what is known is let go of now and then.
constexpr size_t MostKnownAreas = 4096;

uint64_t KeyOf(const PixelRect& area) {
    const auto part = [](int value) { return static_cast<uint64_t>(static_cast<uint16_t>(value)); };
    return part(area.x) | part(area.y) << 16 | part(area.width) << 32 | part(area.height) << 48;
}

}  // namespace

InkMask::InkMask(int width, int height)
    : _width(width), _height(height), _words((width + 63) / 64), _bits(static_cast<size_t>(_words) * height, ~0ull) {}

void InkMask::Write(int x, int y, const Bitmap& pixels) {
    _known.clear();
    const int left = std::max(x, 0), right = std::min(x + pixels.Width(), _width);
    for (int row = std::max(y, 0); row < std::min(y + pixels.Height(), _height); ++row) {
        const Pixel* source = &pixels.At(0, row - y);
        for (int column = left; column < right; ++column) {
            uint32_t value;
            std::memcpy(&value, &source[column - x], sizeof value);
            const uint64_t bit = 1ull << (column % 64);
            uint64_t& word = _bits[Word(column, row)];
            word = value ? word | bit : word & ~bit;
        }
    }
}

std::pair<int, int> InkMask::InkedSpan(int y, int from, int to) const {
    const auto wordAt = [&](int x) {
        uint64_t word = _bits[Word(x, y)];
        if (x / 64 == from / 64) word &= ~0ull << (from % 64);
        if (x / 64 == (to - 1) / 64 && to % 64) word &= ~0ull >> (64 - to % 64);
        return word;
    };
    int first = -1;
    for (int x = from; x < to; x = (x / 64 + 1) * 64) {
        if (const uint64_t word = wordAt(x)) {
            first = x / 64 * 64 + std::countr_zero(word);
            break;
        }
    }
    if (first < 0) return {-1, -1};
    for (int x = to - 1;; x = x / 64 * 64 - 1) {
        if (const uint64_t word = wordAt(x)) return {first, x / 64 * 64 + 63 - std::countl_zero(word)};
    }
}

ConvexPolygon InkMask::Around(const PixelRect& area) const {
    const uint64_t key = KeyOf(area);
    if (const auto known = _known.find(key); known != _known.end()) return known->second;

    // The texels that filtering reads anywhere in the area: one more all round.
    const int left = std::max(area.x - 1, 0), right = std::min(area.x + area.width + 1, _width);
    const int bottom = std::max(area.y - 1, 0), top = std::min(area.y + area.height + 1, _height);
    // The extremes of the inked texels along the axes and the diagonals, x + y and x - y.
    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    int lowX = Most, highX = Least, lowY = Most, highY = Least;
    int lowSum = Most, highSum = Least, lowDifference = Most, highDifference = Least;
    for (int y = bottom; y < top && left < right; ++y) {
        const auto [first, last] = InkedSpan(y, left, right);
        if (first < 0) continue;
        lowX = std::min(lowX, first), highX = std::max(highX, last);
        lowY = std::min(lowY, y), highY = y;
        lowSum = std::min(lowSum, first + y), highSum = std::max(highSum, last + y);
        lowDifference = std::min(lowDifference, first - y), highDifference = std::max(highDifference, last - y);
    }
    ConvexPolygon around;
    if (highX != Least) {
        // Each inked texel reaches over a square from ReachBefore before it to ReachAfter after it.
        const float x0 = static_cast<float>(lowX - ReachBefore), x1 = static_cast<float>(highX + ReachAfter);
        const float y0 = static_cast<float>(lowY - ReachBefore), y1 = static_cast<float>(highY + ReachAfter);
        const float s0 = static_cast<float>(lowSum - 2 * ReachBefore),
                    s1 = static_cast<float>(highSum + 2 * ReachAfter);
        const float d0 = static_cast<float>(lowDifference - ReachBefore - ReachAfter);
        const float d1 = static_cast<float>(highDifference + ReachBefore + ReachAfter);
        around = ConvexPolygon{{std::max(x0, s0 - y0), y0}, {std::min(x1, d1 + y0), y0}, {x1, std::max(y0, x1 - d1)},
                               {x1, std::min(y1, s1 - x1)}, {std::min(x1, s1 - y1), y1}, {std::max(x0, d0 + y1), y1},
                               {x0, std::min(y1, x0 - d0)}, {x0, std::max(y0, s0 - x0)}};
    }
    if (_known.size() >= MostKnownAreas) _known.clear();
    _known.emplace(key, around);
    return around;
}

}  // namespace Engine
