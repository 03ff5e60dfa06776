#include "engine/render/FramePlan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace Engine {
namespace {

/// The screen is compared with the last frame in squares of this many pixels.
constexpr int TileSide = 16;
/// Beyond this many rectangles the nearest are merged: each costs a pass over the list and its own draw calls.
constexpr size_t MostRegions = 32;
/// Past this many parts, what a region holds before is not cut further around the opaque quads over it.
constexpr size_t MostBasesInARegion = 16;
/// Past this many boxes, damage is scattered all over, and it is gathered on a coarser grid.
constexpr size_t MostBoxesToMerge = 128;
/// How many of the pairs of boxes that look cheapest to merge are weighed for what the merge would reach over.
constexpr size_t PairsWeighed = 8;
/// How many frames back the screen's picture may be and still be brought up to date by parts.
constexpr size_t RememberedFrames = 4;
/// How long the start of the list must have stayed the same before it is kept as a layer.
constexpr size_t SteadyFrames = 30;
/// A layer is kept only when what it covers, counted once for each quad, is worth the copies.
constexpr float LayerWorthInScreens = 0.5f;
/// A kept layer is drawn afresh, further along the list, only when that saves this much more.
constexpr float LayerGrowthWorthInScreens = 0.5f;
constexpr float TexelRange = 65535;
/// A quad whose texels span less than this, in texels squared, is a flat colour from a texel or two.
constexpr float MeaningfulTexelArea = 1e-2f;
/// Less than a texel coordinate is ever off by, yet more than its rounding: 65535 steps span at most 4096 texels.
constexpr float TexelRounding = 1 / 16.f;
/// How far, in pixels, a quad's fourth corner may lie from where its other three map its texel.
constexpr float AffineSlack = 0.25f;
/// How far, in pixels, beyond a tile a quad's ink may reach and still be counted as over it.
constexpr float TileSlack = 0.5f;
/// A quad is drawn as the pieces about its ink only when they spare this many of its pixels and this share of it:
/// pieces cost more to set up than a quad.
constexpr float PiecesWorthInPixels = 400;
constexpr float PiecesWorthShare = 0.1f;

uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

uint64_t HashBytes(const void* data, size_t size, uint64_t seed) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t hash = seed;
    for (size_t at = 0; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        hash = Mix(hash ^ word);
    }
    return hash;
}

/// Field by field: what lies between the fields is not theirs.
uint64_t HashOf(const DrawState& state) {
    uint64_t hash = Mix(2 ^ static_cast<uint64_t>(state.shading));
    hash = Mix(hash ^ static_cast<uint32_t>(state.surface));
    return Mix(hash ^ static_cast<uint32_t>(state.shading == Shading::Filtered ? state.maskSurface : -1));
}

/// Of the pages that the quad reads, not of the texture units that they are bound to, which depend on what comes before
/// it in its batch: the same pages give the same pixels whatever the units.
uint64_t HashOf(std::span<const Vertex, 4> corners, const DrawState& state) {
    std::array<Vertex, 4> unbound;
    std::ranges::copy(corners, unbound.begin());
    for (Vertex& corner : unbound) corner.texel.page = corner.mask.page = 0;
    return HashBytes(unbound.data(), sizeof unbound, HashOf(state));
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::span<const Vertex, 4> CornersOf(const DrawList& list, int quad) {
    return list.Vertices().subspan(4 * static_cast<size_t>(quad)).first<4>();
}

ConvexPolygon Outline(std::span<const Vertex, 4> corners) {
    return {corners[0].position, corners[1].position, corners[2].position, corners[3].position};
}

ConvexPolygon Outline(const PixelRect& rect) {
    const Vec2 low(rect.x, rect.y), high(rect.x + rect.width, rect.y + rect.height);
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// Every pixel that the outline may touch.
PixelRect OuterBounds(const ConvexPolygon& outline, int width, int height) {
    if (outline.Empty()) return {};
    Vec2 low = outline.Corners()[0], high = low;
    for (const Vec2& corner : outline.Corners()) low = glm::min(low, corner), high = glm::max(high, corner);
    const int left = std::clamp(static_cast<int>(std::floor(low.x)), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::floor(low.y)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(high.x)), 0, width);
    const int top = std::clamp(static_cast<int>(std::ceil(high.y)), 0, height);
    return {left, bottom, right - left, top - bottom};
}

using Box = FramePlanner::Box;

Box Merged(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

int Size(const Box& box) {
    return (box.right - box.left + 1) * (box.top - box.bottom + 1);
}

bool Overlap(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

/// How a blended quad's texels lie on the page they come from, if they are spread over it evenly, as a picture's are.
struct TexelMap {
    const PoolPage* page = nullptr;
    std::array<Vec2, 4> texels;  // Of the corners, in the page's texels.
    Affine toScreen;
};

std::optional<TexelMap> MapOf(std::span<const Vertex, 4> corners, const DrawState& state, const TexturePool& pool) {
    const PoolPage* page = pool.PageAt(state.surface, 0);
    if (state.shading == Shading::Opaque || !page) return {};
    const Vec2 perTexel = Vec2(page->width, page->height) / TexelRange;
    TexelMap map{page};
    for (size_t i = 0; i < map.texels.size(); ++i) {
        map.texels[i] = Vec2(corners[i].texel.u, corners[i].texel.v) * perTexel;
    }
    const auto& texels = map.texels;
    const Affine fromTexels{texels[1] - texels[0], texels[2] - texels[0], texels[0]};
    if (std::abs(fromTexels.Determinant()) < MeaningfulTexelArea) return {};
    map.toScreen = Affine{corners[1].position - corners[0].position, corners[2].position - corners[0].position,
                          corners[0].position} *
                   fromTexels.Inverse();
    if (glm::length(map.toScreen * texels[3] - corners[3].position) > AffineSlack) return {};
    return map;
}

/// Around the texels that the quad reads, where filtering can carry any ink of them.
ConvexPolygon InkAbout(const TexelMap& map) {
    // The texels that the quad spans, allowing for the rounding of a picture's edges to texel coordinates.
    Vec2 low = map.texels[0], high = low;
    for (const Vec2& texel : map.texels) low = glm::min(low, texel), high = glm::max(high, texel);
    low = glm::floor(low + TexelRounding), high = glm::ceil(high - TexelRounding);
    return map.page->ink.Around({static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                                 static_cast<int>(high.y - low.y)});
}

/// The part of the quad where it may change the pixels under it. A blended quad adds nothing where filtering reads
/// only clear texels, so that is around its inked texels, if its texels are spread over it as a picture's are.
ConvexPolygon InkedOutline(std::span<const Vertex, 4> corners, const std::optional<TexelMap>& map) {
    const ConvexPolygon outline = Outline(corners);
    if (!map) return outline;
    const ConvexPolygon ink = InkAbout(*map);
    return ink.Empty() ? ink : ink.Mapped(map->toScreen).Intersection(outline);
}

bool WorthPieces(const ConvexPolygon& outline, const ConvexPolygon& ink) {
    const float spared = outline.Area() - ink.Area();
    return !ink.Empty() && spared >= PiecesWorthInPixels && spared >= PiecesWorthShare * outline.Area();
}

/// Appends a fan of quads over the part of an upright rectangle of texels about its ink, and gives their count: none if
/// the quad's texels are not such a rectangle. With an odd count of corners the last is a triangle. The corners of
/// the pieces lie on whole texel coordinates, as those of the quad do, so that the pieces read the texels just as the
/// quad would.
int AppendPieces(std::span<const Vertex, 4> corners, const TexelMap& map, std::vector<Vertex>& pieces) {
    const auto texelOf = [](const Vertex& corner) { return Vec2(corner.texel.u, corner.texel.v); };
    Vec2 low(TexelRange), high(0);
    for (const Vertex& corner : corners) low = glm::min(low, texelOf(corner)), high = glm::max(high, texelOf(corner));
    const auto atACorner = [&](Vec2 texel) {
        return (texel.x == low.x || texel.x == high.x) && (texel.y == low.y || texel.y == high.y);
    };
    if (!std::ranges::all_of(corners, atACorner, texelOf)) return 0;
    const Vec2 perTexel = Vec2(TexelRange) / Vec2(map.page->width, map.page->height);
    const Affine toUnits{{perTexel.x, 0}, {0, perTexel.y}, {0, 0}};
    const ConvexPolygon shape =
        InkAbout(map).Mapped(toUnits).Intersection({low, {high.x, low.y}, high, {low.x, high.y}});
    const Affine toScreen = map.toScreen * toUnits.Inverse();
    const auto points = shape.Corners();
    const size_t first = pieces.size();
    for (size_t next = 1; next + 1 < points.size(); next += 2) {
        for (const size_t index : {size_t{0}, next, next + 1, std::min(next + 2, points.size() - 1)}) {
            const Vec2 texel = glm::clamp(glm::round(points[index]), low, high);
            Vertex& vertex = pieces.emplace_back(corners[0]);
            vertex.position = toScreen * texel;
            vertex.texel.u = static_cast<uint16_t>(texel.x), vertex.texel.v = static_cast<uint16_t>(texel.y);
        }
    }
    return static_cast<int>((pieces.size() - first) / 4);
}

/// The pixels that an upright rectangular quad wholly covers; empty for any other shape.
PixelRect InnerBounds(std::span<const Vertex, 4> corners) {
    Vec2 low = corners[0].position, high = low;
    for (const Vertex& corner : corners) low = glm::min(low, corner.position), high = glm::max(high, corner.position);
    const Vec2 size = high - low;
    if (std::abs(Outline(corners).Area() - size.x * size.y) > 1e-3f * (1 + size.x * size.y)) return {};
    const int left = static_cast<int>(std::ceil(low.x)), bottom = static_cast<int>(std::ceil(low.y));
    return {left, bottom, static_cast<int>(std::floor(high.x)) - left, static_cast<int>(std::floor(high.y)) - bottom};
}

/// Whether the quad reads any texel of the part of a page that an upload replaces.
bool Reads(std::span<const Vertex, 4> corners, const DrawState& state, const TexturePool::Upload& upload,
           const TexturePool& pool) {
    const auto reads = [&](int surface, auto texelOf) {
        if (surface != upload.surface) return false;
        const auto shape = pool.ShapeOf(surface);
        Vec2 low(TexelRange), high(0);
        for (const Vertex& corner : corners) {
            const Texel texel = texelOf(corner);
            low = glm::min(low, Vec2(texel.u, texel.v)), high = glm::max(high, Vec2(texel.u, texel.v));
        }
        const Vec2 perTexel = Vec2(shape.width, shape.height) / TexelRange;
        low = low * perTexel - 1.f, high = high * perTexel + 1.f;  // Filtering reaches a pixel further.
        return low.x < upload.x + upload.width && high.x > upload.x && low.y < upload.y + upload.height &&
               high.y > upload.y;
    };
    return reads(state.surface, [](const Vertex& vertex) { return vertex.texel; }) ||
           (state.shading == Shading::Filtered && reads(state.maskSurface, [](const Vertex& v) { return v.mask; }));
}

}  // namespace

void FramePlan::Clear() {
    passes.clear();
    regions.clear();
    pieces.clear();
    bases.clear();
    runs.clear();
    quads.clear();
    changed.clear();
    cost = {};
}

const FramePlan& FramePlanner::Plan(const DrawList& list, const TexturePool& pool, int width, int height,
                                    Color background, int bufferAge) {
    const bool resized = width != _width || height != _height;
    const bool everything = _fullRedraw || _forgotten || resized;
    if (everything) {
        _kept = {};
        _recent.clear();
        _firstChanges.clear();
    }
    _list = &list;
    _width = width, _height = height;
    _plan.Clear();
    _backgroundHash = HashBytes(&background, sizeof background, 1);
    Hash(list, pool);
    HashTiles();
    FindDamage(everything ? 0 : bufferAge);
    _plan.changed = _areas;

    const int quadCount = static_cast<int>(_quadHashes.size());
    const Layer layer = _fullRedraw ? Layer{} : ChooseLayer();
    using enum FramePlan::Base;
    if (layer.end >= 0 && (layer.end != _kept.end || layer.hash != _kept.hash)) {
        // The layer is what the screen holds halfway through a whole frame, so it is the same to the last bit.
        const PixelRect screen{0, 0, width, height};
        AddPass(Background, true, std::span(&screen, 1), 0, layer.end + 1);
        AddPass(Drawn, false, std::span(&screen, 1), layer.end + 1, quadCount);
        _kept = layer;
    } else if (layer.end >= 0) {
        AddPass(Layer, false, _areas, layer.end + 1, quadCount);
    } else {
        AddPass(Background, false, _areas, 0, quadCount);
    }
    std::swap(_quadHashes, _lastQuadHashes);
    std::swap(_tileHashes, _lastTileHashes);
    _forgotten = false;
    return _plan;
}

void FramePlanner::Forget() {
    _forgotten = true;
}

void FramePlanner::Hash(const DrawList& list, const TexturePool& pool) {
    const int quadCount = static_cast<int>(list.Vertices().size() / 4);
    _quadHashes.resize(quadCount);
    _prefixHashes.resize(quadCount);
    _quadBounds.resize(quadCount);
    _inks.resize(quadCount);
    _inkBounds.resize(quadCount);
    _quadBatches.resize(quadCount);
    _pieces.resize(quadCount);
    _occluders.clear();
    uint64_t prefix = _backgroundHash;
    for (int batchIndex = 0; const auto& batch : list.Batches()) {
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const auto corners = CornersOf(list, quad);
            const DrawState state = batch.StateOf(corners[0]);
            uint64_t hash = HashOf(corners, state);
            // A picture replaced under a quad changes it as much as a move would, and what was kept of it is stale.
            for (const auto& upload : pool.Uploads()) {
                if (!Reads(corners, state, upload, pool)) continue;
                hash = Mix(hash ^ ++_uploadsSeen);
                if (quad <= _kept.end) _kept = {};
            }
            _quadHashes[quad] = hash;
            _prefixHashes[quad] = prefix = Mix(prefix ^ hash);
            _quadBounds[quad] = OuterBounds(Outline(corners), _width, _height);
            const auto map = MapOf(corners, state, pool);
            _inks[quad] = InkedOutline(corners, map);
            _inkBounds[quad] = OuterBounds(_inks[quad], _width, _height);
            // A quad drawn in pieces has its shape counted as its ink's, which they follow to a 65535th of the page.
            _pieces[quad] = {static_cast<int>(_plan.pieces.size() / 4), 0};
            if (map && state.shading == Shading::Plain && WorthPieces(Outline(corners), _inks[quad])) {
                _pieces[quad].count = AppendPieces(corners, *map, _plan.pieces);
            }
            _quadBatches[quad] = batchIndex;
            if (state.shading == Shading::Opaque && Area(InnerBounds(corners)) > 0) _occluders.push_back(quad);
        }
        ++batchIndex;
    }
}

void FramePlanner::HashTiles() {
    _across = (_width + TileSide - 1) / TileSide;
    _down = (_height + TileSide - 1) / TileSide;
    const size_t tileCount = static_cast<size_t>(_across) * _down;
    const auto tileAt = [&](int x, int y) { return static_cast<size_t>(y) * _across + x; };
    const auto tileRect = [&](int x, int y) {
        return Intersection({x * TileSide, y * TileSide, TileSide, TileSide}, {0, 0, _width, _height});
    };

    // What lies wholly under an opaque quad cannot change a tile's pixels, so it is left out of its hash.
    _tileStarts.assign(tileCount, 0);
    for (const int occluder : _occluders) {
        const PixelRect inner = Intersection(InnerBounds(CornersOf(*_list, occluder)), {0, 0, _width, _height});
        for (int y = inner.y / TileSide; y <= (inner.y + inner.height - 1) / TileSide && y < _down; ++y) {
            for (int x = inner.x / TileSide; x <= (inner.x + inner.width - 1) / TileSide && x < _across; ++x) {
                if (Contains(inner, tileRect(x, y))) _tileStarts[tileAt(x, y)] = occluder;
            }
        }
    }
    _tileHashes.assign(tileCount, _backgroundHash);
    for (int quad = 0; quad < static_cast<int>(_quadHashes.size()); ++quad) {
        ForEachInkedTile(quad, [&](size_t tile) {
            if (quad >= _tileStarts[tile]) _tileHashes[tile] = Mix(_tileHashes[tile] ^ _quadHashes[quad]);
        });
    }
}

template <class Visit>
void FramePlanner::ForEachInkedTile(int quad, Visit visit) const {
    const PixelRect& bounds = _inkBounds[quad];
    if (Area(bounds) == 0) return;
    const auto corners = _inks[quad].Corners();
    const int firstColumn = bounds.x / TileSide, lastColumn = (bounds.x + bounds.width - 1) / TileSide;
    for (int y = bounds.y / TileSide; y <= (bounds.y + bounds.height - 1) / TileSide; ++y) {
        // How far the outline reaches across the row of tiles.
        const float low = static_cast<float>(y * TileSide) - TileSlack;
        const float high = static_cast<float>((y + 1) * TileSide) + TileSlack;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (size_t i = 0, before = corners.size() - 1; i < corners.size(); before = i++) {
            const Vec2 a = corners[before], b = corners[i];
            if (std::max(a.y, b.y) < low || std::min(a.y, b.y) > high) continue;
            for (const Vec2& end : {a, b}) {
                const float along =
                    a.y == b.y ? end == a ? 0.f : 1.f : (std::clamp(end.y, low, high) - a.y) / (b.y - a.y);
                const float x = a.x + (b.x - a.x) * along;
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const int from = std::max(firstColumn, static_cast<int>(std::floor((left - TileSlack) / TileSide)));
        const int to = std::min(lastColumn, static_cast<int>(std::floor((right + TileSlack) / TileSide)));
        for (int x = from; x <= to; ++x) visit(static_cast<size_t>(y) * _across + x);
    }
}

void FramePlanner::FindDamage(int bufferAge) {
    const size_t tileCount = _tileHashes.size();
    if (_lastTileHashes.size() != tileCount) _recent.clear();
    if (_recent.size() < RememberedFrames) _recent.emplace_back();
    std::ranges::rotate(_recent, _recent.end() - 1);
    std::vector<uint8_t>& changed = _recent.front();
    changed.resize(tileCount);
    for (size_t tile = 0; tile < tileCount; ++tile) {
        changed[tile] = _lastTileHashes.size() != tileCount || _tileHashes[tile] != _lastTileHashes[tile];
    }

    // The screen's picture is brought up to date with every change since it was drawn.
    if (bufferAge >= 1 && static_cast<size_t>(bufferAge) <= _recent.size()) {
        _damage = changed;
        for (int age = 1; age < bufferAge; ++age) {
            for (size_t tile = 0; tile < tileCount; ++tile) _damage[tile] |= _recent[age][tile];
        }
    } else {
        _damage.assign(tileCount, 1);
    }
    GatherRegions(_damage);
}

FramePlanner::Layer FramePlanner::ChooseLayer() {
    const size_t shared = std::min(_quadHashes.size(), _lastQuadHashes.size());
    const auto mismatch =
        std::mismatch(_quadHashes.begin(), _quadHashes.begin() + static_cast<long>(shared), _lastQuadHashes.begin());
    const int firstChange = _forgotten ? 0 : static_cast<int>(mismatch.first - _quadHashes.begin());
    if (_firstChanges.size() < SteadyFrames) _firstChanges.push_back(0);
    std::ranges::rotate(_firstChanges, _firstChanges.end() - 1);
    _firstChanges.front() = firstChange;

    // The quads before every recent change, if there were enough frames to tell.
    const int steadyEnd = _firstChanges.size() < SteadyFrames ? -1 : std::ranges::min(_firstChanges) - 1;
    const Layer steady{steadyEnd, steadyEnd >= 0 ? _prefixHashes[steadyEnd] : 0};
    const bool keptHolds =
        _kept.end >= 0 && _kept.end < static_cast<int>(_prefixHashes.size()) && _prefixHashes[_kept.end] == _kept.hash;
    if (keptHolds &&
        (steady.end <= _kept.end || AreaUpTo(steady.end) < AreaUpTo(_kept.end) + LayerGrowthWorthInScreens)) {
        return _kept;
    }
    return steady.end >= 0 && AreaUpTo(steady.end) >= LayerWorthInScreens ? steady : Layer{};
}

float FramePlanner::AreaUpTo(int end) const {
    float area = 0;
    for (int quad = 0; quad <= end; ++quad) area += static_cast<float>(Area(_quadBounds[quad]));
    return area / (static_cast<float>(_width) * static_cast<float>(_height));
}

void FramePlanner::GatherRegions(const std::vector<uint8_t>& tiles) {
    // Damage scattered too widely to merge box by box is gathered on coarser grids, each square of which stands for
    // a square of tiles, until it makes few enough boxes.
    std::vector<uint8_t> coarse;
    int scale = 1;
    StackRuns(tiles, _across, _down);
    while (_boxes.size() > MostBoxesToMerge) {
        scale *= 2;
        const int across = (_across + scale - 1) / scale, down = (_down + scale - 1) / scale;
        coarse.assign(static_cast<size_t>(across) * down, 0);
        for (int y = 0; y < _down; ++y) {
            for (int x = 0; x < _across; ++x) {
                coarse[static_cast<size_t>(y / scale) * across + x / scale] |=
                    tiles[static_cast<size_t>(y) * _across + x];
            }
        }
        StackRuns(coarse, across, down);
        for (Box& box : _boxes) {
            box = {box.left * scale, box.bottom * scale, std::min((box.right + 1) * scale, _across) - 1,
                   std::min((box.top + 1) * scale, _down) - 1};
        }
    }
    MergeNearestBoxes();
    _areas.clear();
    for (const Box& box : _boxes) {
        const int x = box.left * TileSide, y = box.bottom * TileSide;
        _areas.push_back(
            {x, y, std::min((box.right + 1) * TileSide, _width) - x, std::min((box.top + 1) * TileSide, _height) - y});
    }
}

void FramePlanner::MergeNearestBoxes() {
    // Regions must not overlap: over a copy of the layer, a tile in two regions would have its quads drawn twice. So
    // whatever a merged box reaches over goes into it too, which can make a cheap-looking merge a costly one. Of the
    // few pairs that look cheapest, the one that turns out cheapest once that is counted is merged. The pairs wait in
    // a heap, cheapest first; those of boxes merged away since are dropped as they come up.
    if (_boxes.size() <= MostRegions) return;
    const auto growthOf = [&](uint32_t a, uint32_t b) {
        return Size(Merged(_boxes[a], _boxes[b])) - Size(_boxes[a]) - Size(_boxes[b]);
    };
    const auto dearer = [](const Pairing& x, const Pairing& y) {
        return std::tie(x.growth, x.a, x.b) > std::tie(y.growth, y.a, y.b);
    };
    _live.assign(_boxes.size(), 1);
    _liveBoxes.resize(_boxes.size());
    std::iota(_liveBoxes.begin(), _liveBoxes.end(), 0u);
    _pairings.clear();
    for (uint32_t b = 1; b < _boxes.size(); ++b) {
        for (uint32_t a = 0; a < b; ++a) _pairings.push_back({growthOf(a, b), a, b});
    }
    std::ranges::make_heap(_pairings, dearer);

    // The box that the pair would make, with every live one that it reaches over; their count is how many it takes.
    const auto absorbing = [&](const Pairing& pair, std::vector<uint32_t>& taken) {
        taken.assign({pair.a, pair.b});
        Box box = Merged(_boxes[pair.a], _boxes[pair.b]);
        for (bool grew = true; grew;) {
            grew = false;
            for (const uint32_t other : _liveBoxes) {
                if (!Overlap(box, _boxes[other]) || std::ranges::find(taken, other) != taken.end()) continue;
                taken.push_back(other), box = Merged(box, _boxes[other]), grew = true;
            }
        }
        return box;
    };
    while (_liveBoxes.size() > MostRegions) {
        std::array<Pairing, PairsWeighed> weighed;
        size_t weighedCount = 0;
        while (weighedCount < weighed.size() && !_pairings.empty()) {
            std::ranges::pop_heap(_pairings, dearer);
            const Pairing pair = _pairings.back();
            _pairings.pop_back();
            if (_live[pair.a] && _live[pair.b]) weighed[weighedCount++] = pair;
        }
        if (weighedCount == 0) break;
        Box bestBox{};
        size_t chosen = 0;
        int leastGrowth = std::numeric_limits<int>::max();
        for (size_t i = 0; i < weighedCount; ++i) {
            const Box box = absorbing(weighed[i], _taken);
            int trueGrowth = Size(box);
            for (const uint32_t taken : _taken) trueGrowth -= Size(_boxes[taken]);
            if (trueGrowth < leastGrowth) leastGrowth = trueGrowth, bestBox = box, chosen = i, _best.swap(_taken);
        }
        for (size_t i = 0; i < weighedCount; ++i) {
            if (i != chosen) _pairings.push_back(weighed[i]), std::ranges::push_heap(_pairings, dearer);
        }
        for (const uint32_t taken : _best) _live[taken] = 0;
        std::erase_if(_liveBoxes, [&](uint32_t box) { return !_live[box]; });
        const auto merged = static_cast<uint32_t>(_boxes.size());
        _boxes.push_back(bestBox);
        _live.push_back(1);
        for (const uint32_t other : _liveBoxes) {
            _pairings.push_back({growthOf(other, merged), other, merged});
            std::ranges::push_heap(_pairings, dearer);
        }
        _liveBoxes.push_back(merged);
    }
    size_t kept = 0;
    for (size_t i = 0; i < _boxes.size(); ++i) {
        if (_live[i]) _boxes[kept++] = _boxes[i];
    }
    _boxes.resize(kept);
}

void FramePlanner::StackRuns(const std::vector<uint8_t>& tiles, int across, int down) {
    // Runs along each row, each stacked onto the run of the row below if that spans the same columns.
    _boxes.clear();
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            if (!tiles[static_cast<size_t>(y) * across + x]) continue;
            const int left = x;
            while (x + 1 < across && tiles[static_cast<size_t>(y) * across + x + 1]) ++x;
            const auto below = std::ranges::find_if(
                _boxes, [&](const Box& box) { return box.top == y - 1 && box.left == left && box.right == x; });
            if (below != _boxes.end()) {
                below->top = y;
            } else {
                _boxes.push_back({left, y, x, y});
            }
        }
    }
}

void FramePlanner::AddPass(FramePlan::Base base, bool keep, std::span<const PixelRect> areas, int from, int to) {
    if (areas.empty()) return;
    const float screenArea = static_cast<float>(_width) * static_cast<float>(_height);
    _plan.passes.push_back({base, keep, static_cast<int>(_plan.regions.size()), 0});
    if (keep) _plan.cost.copied += 1;
    for (const PixelRect& area : areas) {
        const int cover = CoverOf(area, from, to);
        ++_plan.passes.back().regionCount;
        _plan.regions.push_back({area, static_cast<int>(_plan.runs.size()), 0, static_cast<int>(_plan.bases.size())});
        if (base != FramePlan::Base::Drawn && cover < 0) AddBases(area, from, to);
        for (const PixelRect& shown : std::span(_plan.bases).subspan(_plan.regions.back().firstBase)) {
            if (base == FramePlan::Base::Layer) _plan.cost.copied += static_cast<float>(Area(shown)) / screenArea;
        }
        const ConvexPolygon outline = Outline(area);
        for (int quad = std::max(cover, from); quad < to; ++quad) {
            const PixelRect& reach = _fullRedraw ? _quadBounds[quad] : _inkBounds[quad];
            if (Area(Intersection(reach, area)) == 0 || IsHidden(quad, area, to)) continue;
            AddShape(quad);
            const ConvexPolygon drawn = _pieces[quad].count > 0 ? _inks[quad] : Outline(CornersOf(*_list, quad));
            const float covered = drawn.Intersection(outline).Area() / screenArea;
            const Shading shading = _list->Batches()[_plan.runs.back().batch].shading;
            (shading == Shading::Opaque ? _plan.cost.opaque : _plan.cost.blended) += covered;
        }
    }
}

void FramePlanner::AddBases(const PixelRect& area, int from, int to) {
    const size_t first = _plan.bases.size();
    _plan.bases.push_back(area);
    for (const int occluder : _fullRedraw ? std::span<const int>() : std::span<const int>(_occluders)) {
        if (occluder >= to) break;
        if (occluder < from) continue;
        const PixelRect inner = Intersection(InnerBounds(CornersOf(*_list, occluder)), area);
        if (inner.Empty()) continue;
        // Each part that the quad reaches into gives way to what lies around the quad in it.
        for (size_t part = first, end = _plan.bases.size(); part < end; ++part) {
            const PixelRect rect = _plan.bases[part], cut = Intersection(rect, inner);
            if (cut.Empty()) continue;
            const int right = rect.x + rect.width, top = rect.y + rect.height;
            const int cutRight = cut.x + cut.width, cutTop = cut.y + cut.height;
            const std::array around{PixelRect{rect.x, rect.y, rect.width, cut.y - rect.y},
                                    PixelRect{rect.x, cutTop, rect.width, top - cutTop},
                                    PixelRect{rect.x, cut.y, cut.x - rect.x, cut.height},
                                    PixelRect{cutRight, cut.y, right - cutRight, cut.height}};
            _plan.bases[part] = {};
            for (const PixelRect& piece : around) {
                if (!piece.Empty()) _plan.bases.push_back(piece);
            }
        }
        const auto emptied = std::ranges::remove_if(_plan.bases.begin() + static_cast<long>(first), _plan.bases.end(),
                                                    &PixelRect::Empty);
        _plan.bases.erase(emptied.begin(), emptied.end());
        if (_plan.bases.size() - first > MostBasesInARegion) break;
    }
    _plan.regions.back().baseCount = static_cast<int>(_plan.bases.size() - first);
}

int FramePlanner::CoverOf(const PixelRect& area, int from, int to) const {
    if (_fullRedraw) return -1;
    for (auto occluder = _occluders.rbegin(); occluder != _occluders.rend(); ++occluder) {
        if (*occluder >= to) continue;
        if (*occluder < from) break;
        if (Contains(InnerBounds(CornersOf(*_list, *occluder)), area)) return *occluder;
    }
    return -1;
}

void FramePlanner::AddShape(int quad) {
    const Pieces& pieces = _pieces[quad];
    if (pieces.count == 0) return AddRun(quad);
    const int listQuads = static_cast<int>(_quadHashes.size());
    for (int piece = pieces.first; piece < pieces.first + pieces.count; ++piece) AddRun(quad, listQuads + piece);
}

void FramePlanner::AddRun(int quad, int drawn) {
    const int batch = _quadBatches[quad];
    FramePlan::Region& region = _plan.regions.back();
    if (region.runCount == 0 || _plan.runs.back().batch != batch ||
        _plan.runs.back().first + _plan.runs.back().count != static_cast<int>(_plan.quads.size())) {
        _plan.runs.push_back({batch, static_cast<int>(_plan.quads.size()), 0});
        ++region.runCount;
    }
    _plan.quads.push_back(static_cast<uint32_t>(drawn < 0 ? quad : drawn));
    ++_plan.runs.back().count;
}

bool FramePlanner::IsHidden(int quad, const PixelRect& area, int to) const {
    if (_fullRedraw) return false;
    const PixelRect reach = Intersection(_inkBounds[quad], area);
    for (auto occluder = _occluders.rbegin(); occluder != _occluders.rend(); ++occluder) {
        if (*occluder >= to) continue;
        if (*occluder <= quad) break;
        if (Contains(InnerBounds(CornersOf(*_list, *occluder)), reach)) return true;
    }
    return false;
}

}  // namespace Engine
