#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FramePlan.h"
#include "engine/render/TexturePool.h"

namespace Engine {

/// Carries out a draw list in the current OpenGL ES 3 context. Nothing else in the engine calls OpenGL.
/// What it makes there is freed with the context, so it is harmless for the context to go first.
/// It draws what a plan says into the screen's buffer, which keeps what was there before.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void Draw(const DrawList& list, TexturePool& pool, const FramePlan& plan, int width, int height, Color background);
    /// Carries out an upload at once, and lets go of its pixels.
    void Upload(const TexturePool& pool, TexturePool::Upload& upload);
    /// What was last drawn; to be called before the buffers are swapped.
    Bitmap ReadPixels() const;
    /// Waits until the drawing is really done, for those who time it.
    void Finish() const;

private:
    struct Surface {
        unsigned name = 0;
        TexturePool::Shape shape;
    };

    /// A copy of the screen, kept to be copied back.
    struct Layer {
        unsigned texture = 0;
        int width = 0, height = 0;
    };

    /// The quads of a pass that copy the layer, as quad numbers among the indices.
    struct Copies {
        int first = 0;
        int count = 0;
    };

    struct Program {
        unsigned name = 0;
        int screenSize = -1;  // The uniform's location.
    };

    struct Shadings {
        Program plain, filtered;
    };

    /// How many pages each size of program reads from.
    static constexpr std::array<int, 5> PageCounts = {1, 2, 4, 8, DrawList::PagesPerBatch};

    /// A program of each size.
    static std::array<Shadings, PageCounts.size()> Programs();
    static Program Link(const std::string& preamble, int pages, const char* defines);
    /// The one that reads from the fewest pages, but at least so many.
    const Program& ProgramFor(Shading shading, int pages) const;
    void Make(Surface& surface, TexturePool::Shape shape);
    /// Makes and deletes surfaces until they have the pool's shapes.
    void Match(const TexturePool& pool);
    void UploadQuads(const DrawList& list, const FramePlan& plan);
    void AddCopy(const PixelRect& area);
    void Carry(const DrawList& list, const FramePlan& plan, const FramePlan::Pass& pass, const Copies& copies);
    void KeepScreen();
    /// Binds the texture in every unit, so that the driver lets go of any other, before a copy or after a deletion.
    void BindAlone(unsigned texture);
    void Bind(int unit, unsigned texture);
    void DrawRun(const DrawList::Batch& batch, const FramePlan::Run& run);

    /// Not a texture's name: what a unit holds after a texture in it was deleted is not known here.
    static constexpr unsigned Unknown = ~0u;

    void* _context;
    std::array<Shadings, PageCounts.size()> _programs;
    unsigned _vertexArray = 0;
    unsigned _bareVertexArray = 0;       ///< With no attributes, for a draw that reads nothing.
    std::array<unsigned, 2> _buffers{};  // Vertices, indices.
    std::vector<Vertex> _vertices;
    std::vector<unsigned> _indices;
    std::vector<Copies> _copies;  // By pass.
    std::vector<Surface> _surfaces;
    std::array<unsigned, DrawList::PagesPerBatch> _bound;  ///< By unit.
    int _width = 0, _height = 0;
    Layer _layer;
};

}  // namespace Engine
