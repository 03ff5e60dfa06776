#include "engine/render/TexturePool.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int Border = 1;                      // Keeps filtering from reaching a neighbour.
constexpr int SharedSide = 2048 + 8 * Border;  // Room for four textures of 512 across.
constexpr int LayersAtOnce = 2;                // Growing copies the surface, so it is done in steps.
constexpr int FramesBeforeReuse = 120;
constexpr int FramesBeforeRelease = 1200;

Bitmap WithBorder(const Bitmap& source) {
    const int width = source.Width(), height = source.Height();
    Bitmap bordered(width + 2 * Border, height + 2 * Border);
    if (source.Pixels().empty()) return bordered;
    for (int y = 0; y < bordered.Height(); ++y) {
        const Pixel* row = &source.At(0, std::clamp(y - Border, 0, height - 1));
        Pixel* out = std::fill_n(&bordered.At(0, y), Border, row[0]);
        std::fill_n(std::copy_n(row, width, out), Border, row[width - 1]);
    }
    return bordered;
}

}  // namespace

TexturePool::~TexturePool() {
    Forget();
}

void TexturePool::Forget() {
    for (const auto* pages : {&_shared, &_large}) {
        for (const auto& page : *pages) {
            if (page) page->evicted = true;
        }
    }
    _shared.clear();
    _large.clear();
    _uploads.clear();
}

void TexturePool::BeginFrame() {
    ++_frame;
    for (auto& page : _large) {
        if (!page || !IsIdle(page, FramesBeforeRelease)) continue;
        page->evicted = true;
        page.reset();
    }
}

TexturePool::Shape TexturePool::ShapeOf(int surface) const {
    if (surface == SharedSurface) {
        const int layers = (static_cast<int>(_shared.size()) + LayersAtOnce - 1) / LayersAtOnce * LayersAtOnce;
        return {SharedSide, SharedSide, layers};
    }
    const auto& page = _large[surface - 1];
    return page ? Shape{page->width, page->height, 1} : Shape{};
}

std::size_t TexturePool::Bytes() const {
    std::size_t bytes = 0;
    for (int surface = 0; surface < SurfaceCount(); ++surface) {
        const Shape shape = ShapeOf(surface);
        bytes += std::size_t{4} * static_cast<std::size_t>(shape.width) * shape.height * shape.layers;
    }
    return bytes;
}

const PoolPage* TexturePool::PageAt(int surface, int layer) const {
    if (surface == SharedSurface) return layer < static_cast<int>(_shared.size()) ? _shared[layer].get() : nullptr;
    return surface - 1 < static_cast<int>(_large.size()) && layer == 0 ? _large[surface - 1].get() : nullptr;
}

void TexturePool::Refresh(const Texture& texture, int level) {
    const auto resides = [](const Texture::Residence& home) { return home.page && !home.page->evicted; };
    const auto upload = [&](const Texture::Residence& home, int x, int y, Bitmap pixels) {
        home.page->ink.Write(home.area.x + x, home.area.y + y, pixels);
        _uploads.push_back({home.page->surface, home.page->layer, home.area.x + x, home.area.y + y, std::move(pixels)});
    };

    const PixelRect changed = std::exchange(texture._changed, {});
    if (const auto& full = texture._residences[0]; !changed.Empty() && resides(full)) {
        upload(full, changed.x, changed.y, texture._pixels.Cropped(changed));
    }

    Texture::Residence& home = texture._residences[level];
    if (resides(home)) return;
    Bitmap pixels = texture.Pixels();
    for (int i = 0; i < level; ++i) pixels = pixels.Halved();
    home = Allocate(pixels.Width() + 2 * Border, pixels.Height() + 2 * Border);
    home.area = {home.area.x + Border, home.area.y + Border, pixels.Width(), pixels.Height()};
    upload(home, -Border, -Border, WithBorder(pixels));
}

Texture::Residence TexturePool::Allocate(int width, int height) {
    if (width > SharedSide || height > SharedSide) {
        auto gap = std::ranges::find(_large, nullptr);
        if (gap == _large.end()) gap = _large.emplace(gap);
        *gap = std::make_shared<PoolPage>(1 + static_cast<int>(gap - _large.begin()), 0, width, height);
        return {*gap, {0, 0, width, height}};
    }

    for (const auto& page : _shared) {
        if (const auto area = page->packer.Place(width, height)) return {page, *area};
    }
    auto spare = std::ranges::find_if(_shared, [&](const auto& page) { return IsIdle(page, FramesBeforeReuse); });
    if (spare == _shared.end()) {
        spare = _shared.emplace(spare);
    } else {
        (*spare)->evicted = true;
    }
    *spare =
        std::make_shared<PoolPage>(SharedSurface, static_cast<int>(spare - _shared.begin()), SharedSide, SharedSide);
    return {*spare, *(*spare)->packer.Place(width, height)};
}

bool TexturePool::IsIdle(const std::shared_ptr<PoolPage>& page, int frames) const {
    const bool deserted = page.use_count() == 1;
    return _frame - page->lastUsed > (deserted ? 0 : frames);
}

}  // namespace Engine
