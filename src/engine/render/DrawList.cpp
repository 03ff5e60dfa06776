/*
 * Appends quads in drawing order and opens a new batch only where the last one cannot take the
 * quad. AddQuad asks Fits whether there is room for the pages, or CanRideAlong whether a Plain
 * quad may join a Filtered batch. Bind then gives each page its unit, which is written into the
 * corners.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {
namespace {

/// About as many pixels as can be shaded the slow way for the price of two more draw calls.
constexpr float AreaWorthABatch = 60'000;

}  // namespace

void DrawList::AddQuad(DrawState state, float area, const std::array<Vertex, 4>& corners) {
    if (!_batches.empty() && _batches.back().shading == state.shading && Fits(state)) {
        _riddenArea = 0;
    } else if (!CanRideAlong(state, area)) {
        _batches.push_back({.shading = state.shading, .firstQuad = _quadCount});
        _riddenArea = 0;
    }
    Batch& batch = _batches.back();
    const uint16_t page = Bind(batch, state.surface);
    // The batch's shading decides, not the quad's: a Plain quad in a Filtered batch has its mask
    // page bound too, and Fits counts it.
    const uint16_t mask = batch.shading == Shading::Filtered ? Bind(batch, state.maskSurface) : 0;
    ++batch.quadCount;
    const size_t first = 4 * _quadCount++;
    // Grows through 4, 12 and 28 vertices, so a full vector is met exactly; Clear does not shrink
    // it.
    if (first == _vertices.size()) _vertices.resize(2 * first + 4);
    std::ranges::copy(corners, _vertices.begin() + static_cast<std::ptrdiff_t>(first));
    for (Vertex& corner : std::span(_vertices).subspan(first, corners.size())) {
        corner.texel.page = page;
        corner.mask.page = mask;
    }
}

bool DrawList::Fits(const DrawState& state) const {
    const Batch& batch = _batches.back();
    const auto bound = [&](int surface) { return std::ranges::find(batch.Pages(), surface) != batch.Pages().end(); };
    const int wanted = !bound(state.surface) + (batch.shading == Shading::Filtered &&
                                                state.maskSurface != state.surface && !bound(state.maskSurface));
    return batch.pageCount + wanted <= PagesPerBatch;
}

bool DrawList::CanRideAlong(const DrawState& state, float area) {
    if (_batches.empty() || state.shading != Shading::Plain || _batches.back().shading != Shading::Filtered) {
        return false;
    }
    // The total counts, not the single quad: after a Filtered quad, Plain ones of 40,000 and
    // 30,000 pixels reach 70,000, so the second opens a batch.
    _riddenArea += area;
    return Fits(state) && _riddenArea < AreaWorthABatch;
}

uint16_t DrawList::Bind(Batch& batch, int surface) {
    const auto bound = std::ranges::find(batch.Pages(), surface);
    if (bound != batch.Pages().end()) return static_cast<uint16_t>(bound - batch.Pages().begin());
    batch.pages[batch.pageCount] = surface;
    return static_cast<uint16_t>(batch.pageCount++);
}

}  // namespace Engine
