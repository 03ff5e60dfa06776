#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

struct PoolPage;

/// A picture that can be drawn. Making and changing one needs no graphics context: it is uploaded when first drawn.
class Texture {
public:
    /// Level 0 is the full size, and each further level half the one before.
    static constexpr int LevelCount = 4;

    explicit Texture(Bitmap pixels);
    /// Fetches its pixels only when they are wanted, and does not keep them.
    Texture(int width, int height, std::function<Bitmap()> fetch);

    /// From the bytes of a PNG or JPEG file; null, with a warning, if they are damaged.
    static std::shared_ptr<Texture> Decode(std::string_view file);
    std::string EncodePng() const { return Pixels().EncodePng(); }
    std::string EncodeJpeg() const { return Pixels().EncodeJpeg(); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    Bitmap Pixels() const { return _fetch ? _fetch() : _pixels; }

    /// Replaces the part whose top left is at (x, y). Only what changed is uploaded again.
    void Write(int x, int y, const Bitmap& part);

private:
    friend class TexturePool;

    /// Where one level lies in graphics memory.
    struct Residence {
        std::shared_ptr<PoolPage> page;
        PixelRect area;
        int tenant = 0;  ///< Its place among the page's tenants.
    };

    int _width;
    int _height;
    Bitmap _pixels;
    std::function<Bitmap()> _fetch;
    mutable std::array<Residence, LevelCount> _residences;
    mutable PixelRect _changed;
};

}  // namespace Engine
