#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A place in a page: across and down in 65535ths, and which of its batch's pages it lies in.
struct Texel {
    uint16_t u = 0, v = 0, page = 0;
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

/// What a quad is drawn with: the shading, and the surfaces of the pages that it reads.
struct DrawState {
    Shading shading = Shading::Plain;
    int surface = 0;
    int maskSurface = 0;  ///< Read only by Filtered shading.

    bool operator==(const DrawState&) const = default;
};

/// A frame's quads in the order of drawing, gathered into as few draw calls as is worth while. A draw call binds
/// several pages at once, each to a texture unit of its own, and each quad says which of them it reads, so that a
/// change of page ends a batch only when all the units are taken.
class DrawList {
public:
    /// The fewest texture units that OpenGL ES 3 gives a fragment shader.
    static constexpr int PagesPerBatch = 16;

    struct Batch {
        Shading shading = Shading::Plain;
        std::array<int, PagesPerBatch> pages{};  ///< Surfaces, by unit.
        int pageCount = 0;
        int firstQuad = 0;
        int quadCount = 0;

        /// The state of a quad of the batch, from one of its corners.
        DrawState StateOf(const Vertex& corner) const {
            return {shading, pages[corner.texel.page], pages[corner.mask.page]};
        }
        std::span<const int> Pages() const { return std::span(pages).first(pageCount); }
    };

    void Clear() {
        _batches.clear();
        _quadCount = 0;
    }

    /// Adds a quad that covers about `area` pixels. Its corners' texels and mask are taken to lie in the state's
    /// pages; which of the batch's pages those are is filled in here.
    void AddQuad(DrawState state, float area, const std::array<Vertex, 4>& corners);

    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(4 * _quadCount); }
    std::span<const Batch> Batches() const { return _batches; }

private:
    bool Fits(const DrawState& state) const;
    bool CanRideAlong(const DrawState& state, float area);
    static uint16_t Bind(Batch& batch, int surface);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    int _quadCount = 0;
    float _riddenArea = 0;
};

}  // namespace Engine
