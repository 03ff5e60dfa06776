#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace Engine {

class FontFace;
struct Language;

/// Pictures of glyphs, white or in a colour font's own colours, each made the first time it is drawn at a size. It
/// starts afresh when it is full, and when the language changes, so that the letters of one no longer shown do not
/// stay.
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
    /// Called before each text is painted.
    void Serve(const Language& language);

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
    void StartAfresh();

    std::deque<Page> _pages;
    std::unordered_map<Key, Picture, Hash> _pictures;
    const Language* _language = nullptr;
};

}  // namespace Engine
