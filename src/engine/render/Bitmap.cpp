/*
 * Holds images in memory with colour premultiplied by alpha, and carries them to and from files.
 * Decode premultiplies what it reads and Encode straightens a copy before saving, while Pack and
 * Unpack compress the premultiplied pixels as they are. The remaining methods measure, crop and
 * shrink. Reading gives nullopt on failure, and a failed encoding gives an empty string.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <zstd.h>

namespace Engine {
namespace {

constexpr int PackingLevel = 5;
constexpr int JpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straightened(Pixel pixel) {
    // Alpha 0 would divide by zero, and its colour is gone anyway. In between, rounding can cost a
    // little: 100 at alpha 128 comes back as 199, not 200.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scale = [&](uint8_t channel) {
        // A channel above its alpha would pass 255 and wrap round.
        return static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// Gathers what `save(surface, stream)` writes of the bitmap.
template <class Save>
std::string Encode(Bitmap bitmap, Save save) {
    // `bitmap` is a copy, so the caller's pixels stay premultiplied. The surface borrows this
    // copy's memory rather than owning it.
    std::ranges::transform(bitmap.Pixels(), bitmap.Pixels().begin(), Straightened);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.Width(), bitmap.Height(),
                                                             32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    // SDL counts items, not bytes: `size * count` bytes are appended, and returning `count`
    // reports them all written.
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return surface && save(surface.get(), &stream) == 0 ? file : std::string();
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    // The format tests put the stream back where it was, so the loader still starts at the
    // beginning. Any other format leaves no loader and ends in nullopt.
    const auto load = IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW : nullptr;
    const Surface loaded(load ? load(stream.get()) : nullptr, SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so they are stepped by pitch, which is in bytes, and not by width.
        const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
        std::transform(row, row + rgba->w, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 keeps SDL from closing the stream, which lives on Encode's stack and has no close
    // function.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg() const {
    // JPEG has no alpha channel, so transparency is lost.
    return Encode(
        *this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, JpegQuality); });
}

std::optional<Bitmap> Bitmap::Unpack(std::string_view packed, int width, int height) {
    const size_t size = sizeof(Pixel) * width * height;
    // The packed data does not carry the measures, so the caller's must match: 4 by 4 needs 64
    // bytes. Unknown sizes and errors come back as huge numbers, which fail the same comparison,
    // here before any pixels are allocated.
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) return std::nullopt;
    Bitmap bitmap(width, height);
    if (ZSTD_decompress(bitmap._pixels.data(), size, packed.data(), packed.size()) != size) return std::nullopt;
    return bitmap;
}

std::string Bitmap::Pack() const {
    const size_t size = Pixels().size_bytes();
    // Starts at zstd's worst case, then shrinks to what was written.
    std::string packed(ZSTD_compressBound(size), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), _pixels.data(), size, PackingLevel));
    return packed;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Bitmap::InkBounds() const {
    // Starts inside out, so that the first row with ink sets every side. Right and bottom are
    // exclusive: ink in columns 2 to 4 of row 1 gives left 2, top 1, width 3, height 1. With no
    // ink, left stays beyond right and the result is empty.
    int left = _width, right = 0, top = _height, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        int first = 0, end = _width;
        while (first < end && At(first, y).a == 0) ++first;
        while (first < end && At(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

// The area must lie within the bitmap; it is not clipped.
Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &cropped.At(0, y));
    return cropped;
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up, so 5 becomes 3 and the last column is averaged with itself. A side of 1
    // stays 1.
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, _height - 1));
        for (int x = 0; x < half._width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, _width - 1);
            // Premultiplied colour averages without a fringe: one opaque red pixel among three
            // clear ones gives red 64 at alpha 64, still pure red. Adding 2 rounds to the nearest.
            const auto mean = [&](uint8_t Pixel::*of) {
                return static_cast<uint8_t>(
                    (upper[left].*of + upper[right].*of + lower[left].*of + lower[right].*of + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace Engine
