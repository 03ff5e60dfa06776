#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A place in a surface: across and down in 65535ths, and the layer.
struct Texel {
    uint16_t u = 0, v = 0, layer = 0;
};

struct Vertex {
    Vec2 position;  ///< Screen pixels.
    Texel texel;
    uint16_t sepia;
    Texel mask;
    uint16_t grey;     ///< In 65535ths, how far the colours give way to their lightness.
    Pixel color;       ///< With an alpha of 0 it adds light, so additive drawing needs no batch of its own.
    Pixel silhouette;  ///< A flat colour, and in its alpha how far it replaces the texture's.
};

enum class Shading : uint8_t {
    Plain,     ///< Texture times colour, blended.
    Opaque,    ///< The same, unblended.
    Filtered,  ///< With mask, sepia, grey and silhouette. It can draw whatever Plain can, at twice the cost.
};

/// What the device must be set to for a run of quads.
struct DrawState {
    Shading shading = Shading::Plain;
    int surface = 0;
    int maskSurface = 0;

    bool operator==(const DrawState&) const = default;
};

/// A frame's quads in the order of drawing, gathered into as few draw calls as is worth while.
class DrawList {
public:
    struct Batch {
        DrawState state;
        int firstQuad = 0;
        int quadCount = 0;
    };

    void Clear() {
        _batches.clear();
        _quadCount = 0;
    }

    /// Four vertices to fill in, for a quad that covers about `area` pixels.
    std::span<Vertex, 4> AddQuad(DrawState state, float area);

    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(4 * _quadCount); }
    std::span<const Batch> Batches() const { return _batches; }

private:
    bool CanRideAlong(DrawState state, float area);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    int _quadCount = 0;
    float _riddenArea = 0;
};

}  // namespace Engine
