#include "engine/render/TexturePool.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {
namespace {

constexpr int Border = 1;                      // Keeps filtering from reaching a neighbour.
constexpr int SharedSide = 2048 + 8 * Border;  // Room for four textures of 512 across.
/// Packing afresh uploads again all that is drawn, so it is done only when it saves this many pages, or one when new
/// screens have come in, since they upload most of what they draw anyway.
constexpr int PagesWorthRepacking = 2;
constexpr int FramesBeforeReuse = 120;
constexpr int FramesBeforeRelease = 300;
/// What is drawn from a page is counted over spans of this many frames.
constexpr int SpanFrames = 300;
/// After packing afresh, the spans to wait before doing it again, however well the pictures packed.
constexpr int SpansBetweenReleases = 4;
/// A picture this large is uploaded as soon as it is queued, so that those that a frame brings in are not all held at
/// once. Smaller changes, such as new letters, wait for the frame to be drawn: an upload waits for the driver to finish
/// drawing the frame before, which the rest of the frame's painting would otherwise have overlapped.
constexpr std::size_t BytesToUploadAtOnce = std::size_t{1} << 20;
/// The frames that new screens have to draw from what the screens they replaced drew from, before it is let go of.
constexpr int FramesToSettle = 30;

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

/// How many pages the areas take when packed afresh, the tallest first.
int PagesFor(std::vector<PoolPage::Tenant> areas) {
    std::ranges::sort(areas, std::greater{}, &PoolPage::Tenant::height);
    std::vector<ShelfPacker> pages;
    for (const auto& [width, height, drawn] : areas) {
        if (!std::ranges::any_of(pages, [&](ShelfPacker& page) { return page.Place(width, height).has_value(); })) {
            pages.emplace_back(SharedSide, SharedSide).Place(width, height);
        }
    }
    return static_cast<int>(pages.size());
}

void Evict(PoolPage& page) {
    page.evicted = true;
    page.ink = InkMask(0, 0);  // The textures that still name the page may live on; their pixels there do not.
    page.tenants = {};
}

}  // namespace

TexturePool::~TexturePool() {
    Forget();
}

void TexturePool::Forget() {
    for (const auto& page : _pages) {
        if (page) page->evicted = true;
    }
    _pages.clear();
    _uploads.clear();
}

void TexturePool::BeginFrame() {
    ++_frame;
    if (_frame == _replacedAt + FramesToSettle) {
        Repack(true);
    } else if (_frame - _spanStart >= SpanFrames) {
        Repack(false);
    }
    LetGoOfIdlePages();
}

void TexturePool::ScreensReplaced() {
    _replacedAt = _frame;
    // What the new screens draw is counted from here.
    ++_span;
    _spanStart = _frame;
}

void TexturePool::Repack(bool screensReplaced) {
    const int ended = _span++;
    _spanStart = _frame;
    if (ended < _quietUntil && !screensReplaced) return;
    // Pictures that a page kept after their screens had gone, and smaller copies of pictures now drawn at their full
    // size, leave pages that are still drawn from mostly idle. Everything is let go of, and what is drawn next is
    // uploaded again, packed afresh.
    std::vector<PoolPage::Tenant> drawn;
    for (const auto& page : _pages) {
        if (!page || !IsShared(*page)) continue;
        std::ranges::copy_if(page->tenants, std::back_inserter(drawn),
                             [&](const PoolPage::Tenant& tenant) { return tenant.drawn == ended; });
    }
    if (SharedPageCount() - PagesFor(std::move(drawn)) < (screensReplaced ? 1 : PagesWorthRepacking)) return;
    Forget();
    _quietUntil = _span + SpansBetweenReleases;
}

void TexturePool::LetGoOfIdlePages() {
    // A shared page that nothing resides in any more waits a little too, so that a screen coming in does not let go of
    // pages and take new ones by turns.
    const auto idle = [&](const std::shared_ptr<PoolPage>& page) {
        if (!IsShared(*page)) return IsIdle(page, FramesBeforeRelease);
        return page->evicted || IsLeftBehind(*page) ||
               _frame - page->lastUsed > (page.use_count() == 1 ? FramesBeforeReuse : FramesBeforeRelease);
    };
    for (auto& page : _pages) {
        if (!page || !idle(page)) continue;
        Evict(*page);
        page.reset();
    }
    // Uploads that the device has not carried out yet go with their pages.
    std::erase_if(_uploads, [&](const Upload& upload) { return !_pages[upload.surface]; });
    while (!_pages.empty() && !_pages.back()) _pages.pop_back();
}

TexturePool::Shape TexturePool::ShapeOf(int surface) const {
    const auto& page = _pages[surface];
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
    return surface < SurfaceCount() && layer == 0 ? _pages[surface].get() : nullptr;
}

void TexturePool::Refresh(const Texture& texture, int level) {
    const auto resides = [](const Texture::Residence& home) { return home.page && !home.page->evicted; };
    const auto upload = [&](const Texture::Residence& home, int x, int y, Bitmap pixels) {
        home.page->ink.Write(home.area.x + x, home.area.y + y, pixels);
        const int width = pixels.Width(), height = pixels.Height();
        _uploads.push_back(
            {home.page->surface, home.page->layer, home.area.x + x, home.area.y + y, width, height, std::move(pixels)});
        if (_take && std::size_t{4} * width * height >= BytesToUploadAtOnce) _take(_uploads.back());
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
    const auto lease = [&](const std::shared_ptr<PoolPage>& page, PixelRect area) {
        page->tenants.push_back({width, height, _span});
        return Texture::Residence{page, area, static_cast<int>(page->tenants.size()) - 1};
    };
    const auto open = [&](auto place, int pageWidth, int pageHeight) {
        if (place == _pages.end()) {
            place = _pages.emplace(place);
        } else if (*place) {
            Evict(**place);
        }
        *place = std::make_shared<PoolPage>(static_cast<int>(place - _pages.begin()), 0, pageWidth, pageHeight);
        return place;
    };
    if (width > SharedSide || height > SharedSide) {
        return lease(*open(std::ranges::find(_pages, nullptr), width, height), {0, 0, width, height});
    }

    for (const auto& page : _pages) {
        if (!page || !IsShared(*page) || IsLeftBehind(*page)) continue;  // Left behind, it is about to go.
        if (const auto area = page->packer.Place(width, height)) return lease(page, *area);
    }
    // A shared page from which nothing has been drawn for a while is taken over, its surface and all, before a gap; so
    // is one that only the screens gone drew from, so that those coming in do not hold their pages beside those.
    auto spare = std::ranges::find_if(_pages, [&](const auto& page) {
        return page && IsShared(*page) && (IsIdle(page, FramesBeforeReuse) || IsUnclaimed(*page));
    });
    if (spare == _pages.end()) spare = std::ranges::find(_pages, nullptr);
    const auto page = open(spare, SharedSide, SharedSide);
    return lease(*page, *(*page)->packer.Place(width, height));
}

bool TexturePool::IsIdle(const std::shared_ptr<PoolPage>& page, int frames) const {
    const bool deserted = page.use_count() == 1;
    return _frame - page->lastUsed > (deserted ? 0 : frames) || IsLeftBehind(*page);
}

bool TexturePool::IsShared(const PoolPage& page) {
    return page.width == SharedSide && page.height == SharedSide;
}

int TexturePool::SharedPageCount() const {
    return static_cast<int>(std::ranges::count_if(_pages, [](const auto& page) { return page && IsShared(*page); }));
}

bool TexturePool::IsUnclaimed(const PoolPage& page) const {
    const int gone = std::max(_replacedAt, _closedAt);
    return gone >= 0 && _frame > gone && page.lastUsed <= gone;
}

bool TexturePool::IsLeftBehind(const PoolPage& page) const {
    const bool unused = page.lastUsed <= _closedAt && _frame - _closedAt > FramesToSettle;
    return unused || page.lastUsed < _replacedAt ||
           (page.lastUsed == _replacedAt && _frame - _replacedAt > FramesToSettle);
}

}  // namespace Engine
