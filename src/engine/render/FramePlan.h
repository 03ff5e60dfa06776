#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TexturePool.h"

namespace Engine {

/// What a frame costs the rasterizer, in screens' worth of pixels: every draw counts the pixels it covers.
struct FrameCost {
    float opaque = 0;
    float blended = 0;
    float copied = 0;  ///< From a kept picture to the screen.

    float Filled() const { return opaque + blended; }
};

/// What to draw of a draw list, and where. Rectangles are in screen pixels from the bottom left.
struct FramePlan {
    /// Quads of one draw state, as a span of `quads`.
    struct Run {
        DrawState state;
        int first = 0;
        int count = 0;
    };

    /// A rectangle to clear and then to draw runs into.
    struct Region {
        PixelRect area;
        int firstRun = 0;
        int runCount = 0;
    };

    std::vector<Region> regions;
    std::vector<Run> runs;
    std::vector<uint32_t> quads;  ///< Indices into the draw list.
    FrameCost cost;

    void Clear();
};

/// Draws only what changed since the picture on the screen was drawn. It keeps a hash of the quads over each tile of
/// the screen, for the last few frames, and draws again only the tiles whose hash differs. In every region, quads
/// wholly under an opaque one are left out. None of this changes a pixel of the picture: with `SetFullRedraw` every
/// frame is drawn whole, to show it.
class FramePlanner {
public:
    static constexpr int TileSide = 16;

    /// `bufferAge` is how many frames old the screen's picture is (1: the last one), or 0 when that is not known.
    /// The pool's uploads are those about to be made before the list is drawn.
    const FramePlan& Plan(const DrawList& list, const TexturePool& pool, int width, int height, Color background,
                          int bufferAge);
    /// Makes the next frame draw everything, as after a lost context.
    void Forget();
    void SetFullRedraw(bool full) { _fullRedraw = full; }

private:
    struct Box {
        int left, bottom, right, top;  // Tiles, inclusive.
    };

    void Hash(const DrawList& list, const TexturePool& pool);
    void HashTiles();
    void FindDamage(int bufferAge);
    void GatherRegions(const std::vector<uint8_t>& tiles);
    void AddRegions(int from, int to);
    /// Where drawing in the area can begin: at the last opaque quad that covers it all.
    int StartOf(const PixelRect& area, int from, int to) const;
    bool IsHidden(int quad, const PixelRect& area, int to) const;
    void AddRun(int quad);

    FramePlan _plan;
    const DrawList* _list = nullptr;
    int _width = 0, _height = 0;
    int _across = 0, _down = 0;  // Tiles.

    std::vector<uint64_t> _quadHashes;
    std::vector<PixelRect> _quadBounds;
    std::vector<DrawState> _quadStates;
    std::vector<int> _occluders;  // Opaque upright quads, in the order of drawing.
    std::vector<uint64_t> _tileHashes, _lastTileHashes;
    std::vector<std::vector<uint8_t>> _recent;  // The tiles that each recent frame changed, newest first.
    std::vector<uint8_t> _damage;
    std::vector<Box> _boxes;
    std::vector<PixelRect> _areas;
    uint64_t _backgroundHash = 0;
    uint64_t _uploadsSeen = 0;
    bool _fullRedraw = false;
    bool _forgotten = true;
};

}  // namespace Engine
