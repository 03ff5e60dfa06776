/*
 * Keeps a picture's pixels, given at once or fetched on demand, and gathers what Write changes
 * into one rectangle for a later upload.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The smallest rectangle around both: x 2 with width 3 and x 10 with width 4 give x 2 with width
// 12.
PixelRect Union(PixelRect a, PixelRect b) {
    if (a.Empty()) return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Bitmap pixels) : _width(pixels.Width()), _height(pixels.Height()), _pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> fetch)
    : _width(width), _height(height), _fetch(std::move(fetch)) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    if (auto pixels = Bitmap::Decode(file)) return std::make_shared<Texture>(std::move(*pixels));
    Log::Warning("An image of {} bytes is not a readable PNG or JPEG", file.size());
    return nullptr;
}

void Texture::Write(int x, int y, const Bitmap& part) {
    if (x < 0 || y < 0 || x + part.Width() > _width || y + part.Height() > _height) {
        throw std::out_of_range("The part to write does not lie inside the texture");
    }
    if (part.Pixels().empty()) return;
    // The first write makes the pixels the texture's own; while `_fetch` is set, Pixels() would
    // fetch them afresh and miss the change.
    if (_fetch) _pixels = std::exchange(_fetch, nullptr)();
    for (int row = 0; row < part.Height(); ++row) std::copy_n(&part.At(0, row), part.Width(), &_pixels.At(x, y + row));
    _changed = Union(_changed, {x, y, part.Width(), part.Height()});
    // Smaller levels are halved from the full one, so they must be made again; level 0 keeps its
    // place and takes just the changed part.
    std::fill(_residences.begin() + 1, _residences.end(), Residence{});
}

}  // namespace Engine
