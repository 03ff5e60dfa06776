#include "bake/art/AtlasPacker.h"

#include <algorithm>
#include <numeric>

#include "engine/render/ShelfPacker.h"

namespace Bake {
namespace {

using Engine::PixelRect;
using Engine::ShelfPacker;

// Small pages fit side by side in the texture that they share at run time, and only those in use are unpacked.
constexpr int PageSide = 1024;
// Two pixels, on even places, keep neighbours apart in the half-size copy as well.
constexpr int Border = 2;

int CellSide(int pixels) {
    return (pixels + 2 * Border + 1) / 2 * 2;
}

PackedAtlas::Place FindCell(std::vector<ShelfPacker>& pages, int width, int height) {
    for (size_t page = 0; page < pages.size(); ++page) {
        if (const auto cell = pages[page].Place(width, height)) return {static_cast<int>(page), *cell};
    }
    const bool oversize = width > PageSide || height > PageSide;
    ShelfPacker& fresh = oversize ? pages.emplace_back(width, height) : pages.emplace_back(PageSide, PageSide);
    return {static_cast<int>(pages.size()) - 1, *fresh.Place(width, height)};
}

/// Fills the cell, carrying the sprite's edges on into the border (a tile's opposite edges).
void Stamp(Engine::Bitmap& page, PixelRect cell, const SpritePicture& sprite) {
    const auto source = [&](int at, int size) {
        return sprite.tile ? (at + Border * (size - 1)) % size : std::clamp(at - Border, 0, size - 1);
    };
    for (int y = 0; y < cell.height; ++y) {
        const Engine::Pixel* row = &sprite.pixels.At(0, source(y, sprite.pixels.Height()));
        for (int x = 0; x < cell.width; ++x) page.At(cell.x + x, cell.y + y) = row[source(x, sprite.pixels.Width())];
    }
}

}  // namespace

PackedAtlas PackAtlas(std::span<const SpritePicture> sprites) {
    std::vector<size_t> tallestFirst(sprites.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return sprites[i].pixels.Height(); });

    PackedAtlas atlas{.places = std::vector<PackedAtlas::Place>(sprites.size())};
    std::vector<ShelfPacker> pages;
    for (const size_t i : tallestFirst) {
        atlas.places[i] = FindCell(pages, CellSide(sprites[i].pixels.Width()), CellSide(sprites[i].pixels.Height()));
    }
    for (const ShelfPacker& page : pages) atlas.pages.emplace_back(page.UsedWidth(), page.UsedHeight());
    for (size_t i = 0; i < sprites.size(); ++i) {
        auto& [page, area] = atlas.places[i];
        Stamp(atlas.pages[page], area, sprites[i]);
        area = {area.x + Border, area.y + Border, sprites[i].pixels.Width(), sprites[i].pixels.Height()};
    }
    return atlas;
}

}  // namespace Bake
