#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace Engine {

class FontFace;

/// Pictures of glyphs, white or in a colour font's own colours, each made the first time it is drawn at a size. It
/// starts afresh when it is full.
class GlyphAtlas {
public:
    static constexpr int LargestSize = 256;

    struct Key {
        FontFace* face;
        uint32_t glyph;
        int pixelSize;
        int spread;  ///< In quarter pixels.

        bool operator==(const Key&) const = default;
    };

    struct Picture {
        const Texture* texture = nullptr;  ///< Null for a glyph without ink.
        PixelRect area;
        Rect rect;  ///< From the pen, in font sizes.
    };

    /// Good until the next call.
    const Picture& Get(const Key& key);

private:
    static constexpr int PageSize = 1024;

    struct Page {
        Texture texture{Bitmap(PageSize, PageSize)};
        ShelfPacker packer{PageSize, PageSize};
    };

    struct Hash {
        size_t operator()(const Key& key) const;
    };

    Picture Add(const Key& key);

    std::deque<Page> _pages;
    std::unordered_map<Key, Picture, Hash> _pictures;
};

}  // namespace Engine
