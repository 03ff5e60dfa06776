#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// About as many pixels as can be shaded the slow way for the price of two more draw calls.
constexpr float AreaWorthABatch = 60'000;

}  // namespace

std::span<Vertex, 4> DrawList::AddQuad(DrawState state, float area) {
    if (!_batches.empty() && _batches.back().state == state) {
        _riddenArea = 0;
    } else if (!CanRideAlong(state, area)) {
        _batches.push_back({state, _quadCount});
        _riddenArea = 0;
    }
    ++_batches.back().quadCount;
    const size_t first = 4 * _quadCount++;
    if (first == _vertices.size()) _vertices.resize(2 * first + 4);
    return std::span(_vertices).subspan(first).first<4>();
}

bool DrawList::CanRideAlong(DrawState state, float area) {
    if (_batches.empty() || state.shading != Shading::Plain) return false;
    state.shading = Shading::Filtered;
    _riddenArea += area;
    return _batches.back().state == state && _riddenArea < AreaWorthABatch;
}

}  // namespace Engine
