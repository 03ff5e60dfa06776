#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A convex outline with few corners, kept counter-clockwise.
class ConvexPolygon {
public:
    ConvexPolygon() = default;
    /// The corners may run either way round.
    ConvexPolygon(std::initializer_list<Vec2> corners);

    bool Empty() const { return _count < 3; }
    std::span<const Vec2> Corners() const { return std::span(_corners).first(_count); }
    float Area() const;
    ConvexPolygon Intersection(const ConvexPolygon& other) const;
    ConvexPolygon Mapped(const Affine& map) const;

private:
    void Add(Vec2 corner);
    void KeepLeftOf(Vec2 from, Vec2 to);

    std::array<Vec2, 16> _corners;
    size_t _count = 0;
};

/// The part of the screen that may be painted, as nested regions. Clipping is done to the geometry, so it ends no
/// batch and works at any angle.
class ClipStack {
public:
    /// A picture whose alpha lets paint through.
    struct Mask {
        Affine screenToTexel;
        int surface;
    };

    /// A region is made of patches that do not overlap.
    struct Patch {
        ConvexPolygon shape;
        std::optional<Mask> mask;
    };

    bool IsOpen() const { return _starts.empty(); }
    std::span<const Patch> Patches() const {
        return std::span(_patches).subspan(_starts.back(), _end - _starts.back());
    }
    void Clear();

    /// Gathers a patch of the next region, cut to the current one. With no mask of its own it keeps that one's.
    void Add(const ConvexPolygon& shape, const std::optional<Mask>& mask = std::nullopt);
    /// Makes what was gathered the current region.
    void Push();
    void Pop();

private:
    std::vector<Patch> _patches;
    std::vector<size_t> _starts;
    size_t _end = 0;  // Of the current region; patches past it are being gathered.
};

}  // namespace Engine
