/*
 * Cuts convex polygons against one another and keeps nested clip regions as runs of patches in one
 * vector. Add cuts a shape to each patch of the current region and appends what is left past _end,
 * Push makes that the current region, and Pop returns to the one before. With no region pushed the
 * stack is open, and shapes are gathered uncut.
 */
#include "engine/render/ClipStack.h"

#include <algorithm>

namespace Engine {
namespace {

/// In pixels. Shorter edges have no direction to speak of.
constexpr float ShortestEdge = 1e-3f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

ConvexPolygon::ConvexPolygon(std::initializer_list<Vec2> corners) {
    for (const Vec2& corner : corners) Add(corner);
    const float area = Area();
    if (area < 0) std::reverse(_corners.begin(), _corners.begin() + _count);
    if (area == 0) _count = 0;
}

float ConvexPolygon::Area() const {
    float twice = 0;
    for (size_t i = 2; i < _count; ++i) twice += Cross(_corners[i - 1] - _corners[0], _corners[i] - _corners[0]);
    return twice / 2;
}

ConvexPolygon ConvexPolygon::Intersection(const ConvexPolygon& other) const {
    if (other.Empty()) return {};
    ConvexPolygon result = *this;
    for (size_t i = 0, before = other._count - 1; i < other._count && !result.Empty(); before = i++) {
        result.KeepLeftOf(other._corners[before], other._corners[i]);
    }
    return result.Area() > 0 ? result : ConvexPolygon();
}

ConvexPolygon ConvexPolygon::Mapped(const Affine& map) const {
    ConvexPolygon mapped;
    for (const Vec2& corner : Corners()) mapped.Add(map * corner);
    // A mirroring map turns the corners clockwise, and KeepLeftOf would then keep the wrong side.
    if (mapped.Area() < 0) std::reverse(mapped._corners.begin(), mapped._corners.begin() + mapped._count);
    return mapped;
}

void ConvexPolygon::Add(Vec2 corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
}

void ConvexPolygon::KeepLeftOf(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    if (std::abs(edge.x) + std::abs(edge.y) < ShortestEdge) return;
    const auto side = [&](Vec2 point) { return Cross(edge, point - from); };
    if (std::ranges::all_of(Corners(), [&](Vec2 corner) { return side(corner) >= 0; })) return;

    const ConvexPolygon whole = *this;
    _count = 0;
    Vec2 previous = whole.Corners().back();
    for (const Vec2& corner : whole.Corners()) {
        const float before = side(previous), here = side(corner);
        // Sides of -2 and 6 cut the edge a quarter of the way along, 2 / 8. A corner on the line
        // gives a product of 0 and is added once, below.
        if (before * here < 0) Add(previous + (corner - previous) * (before / (before - here)));
        if (here >= 0) Add(corner);
        previous = corner;
    }
}

void ClipStack::Clear() {
    _patches.clear();
    _starts.clear();
    _end = 0;
}

void ClipStack::Add(const ConvexPolygon& shape, const std::optional<Mask>& mask) {
    if (IsOpen()) {
        _patches.push_back({shape, mask});
        return;
    }
    // Stops at _end, so the patches appended here are not read back as part of the region.
    for (size_t i = _starts.back(); i < _end; ++i) {
        const Patch patch{shape.Intersection(_patches[i].shape), mask ? mask : _patches[i].mask};
        if (!patch.shape.Empty()) _patches.push_back(patch);
    }
}

void ClipStack::Push() {
    // With one patch current and two gathered, _starts goes from {0} to {0, 1} and _end from 1 to
    // 3; Pop undoes both.
    _starts.push_back(_end);
    _end = _patches.size();
}

void ClipStack::Pop() {
    if (IsOpen()) return;
    _end = _starts.back();
    _starts.pop_back();
    _patches.resize(_end);
}

}  // namespace Engine
