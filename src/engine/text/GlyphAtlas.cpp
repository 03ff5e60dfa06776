/*
 * Turns a glyph key into a place on a texture page, rasterising on the first request and answering
 * from a map afterwards. Get calls Add on a miss, and Add tries the last page only before it opens
 * another. Pages sit in a deque, so the texture pointers in stored pictures hold while pages are
 * added, until StartAfresh drops pages and pictures together.
 */
#include "engine/text/GlyphAtlas.h"

#include <boost/container_hash/hash.hpp>

#include "engine/text/FontFace.h"
#include "engine/text/Localization.h"

namespace Engine {
namespace {

constexpr size_t MostPages = 6;
/// Clear pixels around a glyph, so that its edge fades out instead of picking up a neighbour.
constexpr int Margin = 1;

Bitmap Framed(const GlyphBitmap& glyph) {
    Bitmap bitmap(glyph.width + 2 * Margin, glyph.height + 2 * Margin);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const size_t at = static_cast<size_t>(y) * glyph.width + x;
            if (glyph.colors.empty()) {
                const uint8_t ink = glyph.coverage[at];
                bitmap.At(x + Margin, y + Margin) = {ink, ink, ink, ink};
            } else {
                bitmap.At(x + Margin, y + Margin) = glyph.colors[at];
            }
        }
    }
    return bitmap;
}

}  // namespace

size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    return boost::hash_value(std::tie(key.face, key.glyph, key.pixelSize, key.spread));
}

const GlyphAtlas::Picture& GlyphAtlas::Get(const Key& key) {
    if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;
    const Picture picture = Add(key);
    // Stored only after Add has returned, because Add may clear the map. Empty pictures are stored
    // too, so a blank glyph is not rasterised again.
    return _pictures[key] = picture;
}

void GlyphAtlas::Serve(const Language& language) {
    if (std::exchange(_language, &language) != &language) StartAfresh();
}

void GlyphAtlas::StartAfresh() {
    _pages.clear();
    _pictures.clear();
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
    const auto size = static_cast<float>(key.pixelSize);
    const GlyphBitmap glyph = key.face->Rasterize(key.glyph, size, static_cast<float>(key.spread) / 4);
    if (glyph.Empty()) return {};
    const Bitmap bitmap = Framed(glyph);
    // Leaves out what is larger than a page, since even a fresh one would have no room.
    if (std::max(bitmap.Width(), bitmap.Height()) > PageSize) return {};

    auto area = _pages.empty() ? std::nullopt : _pages.back().packer.Place(bitmap.Width(), bitmap.Height());
    if (!area) {
        if (_pages.size() == MostPages) StartAfresh();
        area = _pages.emplace_back().packer.Place(bitmap.Width(), bitmap.Height());
    }
    _pages.back().texture.Write(area->x, area->y, bitmap);
    // The lower left corner, with y upwards: left 2, top 10 and height 12 give a bitmap 14 high
    // and a corner at (1, -3).
    const Vec2 corner(glyph.left - Margin, glyph.top + Margin - bitmap.Height());
    return {&_pages.back().texture, *area, {corner / size, (corner + Vec2(bitmap.Width(), bitmap.Height())) / size}};
}

}  // namespace Engine
