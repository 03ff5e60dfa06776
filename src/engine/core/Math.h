#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

class Node;

/// Written `[x, y]` in content, or as one number for both.
using Vec2 = glm::vec2;

/// Canvas units, and units of the drawing grid, to one world unit.
inline constexpr float PixelsPerUnit = 120;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` to `to`, within 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

/// Written `[x, y, width, height]` in content.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Rect FromNode(const Node& node);

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transformation: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A transformation that has been scaled to nothing maps everything back to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

/// Not premultiplied. Written `"#rrggbb"`, `"#rrggbbaa"`, `white`, `black`, `clear` or `[r, g, b, a]` in content.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static Color FromNode(const Node& node);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

Vec2 ReadVec2(const Node& node);

}  // namespace Engine
