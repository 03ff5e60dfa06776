/*
 * Reads rectangles, colours and vectors from content nodes, where a wrong shape ends in
 * Node::Fail, and holds the longer calculations of Affine.
 */
#include "engine/core/Math.h"

#include <charconv>

#include "engine/core/Node.h"

namespace Engine {

Rect Rect::FromNode(const Node& node) {
    if (node.Size() != 4) node.Fail("expected [x, y, width, height]");
    const Vec2 corner(node[0].AsFloat(), node[1].AsFloat());
    // [10, 20, 30, 40] becomes min (10, 20) and max (40, 60).
    return {corner, corner + Vec2(node[2].AsFloat(), node[3].AsFloat())};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverse axes to be set already, as Direction uses them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute axes keep the size positive under turns and mirroring: a 4 by 2 rectangle turned by
    // 90 degrees gets |x| * 4 + |y| * 2 = (2, 4).
    return Rect::Around(*this * rect.Center(), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
}

Color Color::FromNode(const Node& node) {
    if (node.IsList()) {
        return {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat(), node.Size() > 3 ? node[3].AsFloat() : 1};
    }
    const std::string& text = node.AsText();
    if (text == "white") return White();
    if (text == "black") return Black();
    if (text == "clear") return Clear();

    unsigned digits = 0;
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        node.Fail(fmt::format("expected a colour such as \"#ffcb3d\", not '{}'", text));
    }
    // With alpha the last two digits are the low byte: "#ffcb3d80" gives the colour ffcb3d and 128
    // / 255, about 0.5.
    return hasAlpha ? Hex(digits >> 8, (digits & 0xff) / 255.0f) : Hex(digits);
}

Vec2 ReadVec2(const Node& node) {
    if (node.IsScalar()) return Vec2(node.AsFloat());
    if (!node.IsList() || node.Size() != 2) node.Fail("expected [x, y]");
    return {node[0].AsFloat(), node[1].AsFloat()};
}

}  // namespace Engine
