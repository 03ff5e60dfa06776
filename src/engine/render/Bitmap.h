#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Eight bits a channel, the colour already multiplied by the alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels of a bitmap, counted from its top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

inline int Area(const PixelRect& rect) {
    return rect.width * rect.height;
}

/// Of no area where they do not meet.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

/// A picture in main memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; nothing if they are damaged.
    static std::optional<Bitmap> Decode(std::string_view file);
    std::string EncodePng() const;
    std::string EncodeJpeg() const;

    /// The form that bundles hold, which unpacks several times faster than a PNG.
    static std::optional<Bitmap> Unpack(std::string_view packed, int width, int height);
    std::string Pack() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    bool IsOpaque() const;
    /// The smallest rectangle that holds every pixel that is not clear.
    PixelRect InkBounds() const;
    Bitmap Cropped(PixelRect area) const;
    /// Half as wide and high (rounded up), each pixel the mean of four.
    Bitmap Halved() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
