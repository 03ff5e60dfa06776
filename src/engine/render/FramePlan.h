#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ClipStack.h"
#include "engine/render/DrawList.h"
#include "engine/render/TexturePool.h"

namespace Engine {

/// What a frame costs the rasterizer, in screens' worth of pixels: every draw counts the pixels it covers.
struct FrameCost {
    float opaque = 0;
    float blended = 0;
    float copied = 0;  ///< Between the kept layer and the screen.

    float Filled() const { return opaque + blended; }
};

/// What to draw of a draw list, and where. Rectangles are in screen pixels from the bottom left.
struct FramePlan {
    /// What a region holds before the runs are drawn into it.
    enum class Base : uint8_t {
        Background,  ///< It is cleared.
        Layer,       ///< The kept layer is copied into it.
        Drawn,       ///< It keeps what the pass before drew.
    };

    /// Quads of one of the list's batches, as a span of `quads`.
    struct Run {
        int batch = 0;
        int first = 0;
        int count = 0;
    };

    /// A rectangle of the screen to draw runs into.
    struct Region {
        PixelRect area;
        int firstRun = 0;
        int runCount = 0;
        /// Of `bases`: where what the region holds before is seen, outside the opaque quads drawn over it.
        int firstBase = 0;
        int baseCount = 0;
    };

    struct Pass {
        Base base = Base::Background;
        bool keep = false;  ///< Afterwards the whole screen is copied into the kept layer.
        int firstRegion = 0;
        int regionCount = 0;
    };

    std::vector<Pass> passes;
    std::vector<Region> regions;
    std::vector<PixelRect> bases;
    std::vector<Run> runs;
    std::vector<uint32_t> quads;  ///< Indices into the draw list, and on past its end into `pieces`.
    /// Quads that stand for some of the list's, each of which is drawn as the part of it about its ink.
    std::vector<Vertex> pieces;
    std::vector<PixelRect> changed;  ///< Where the picture may differ from the last frame's.
    FrameCost cost;

    void Clear();
};

/// Draws only what changed since the picture on the screen was drawn. It keeps a hash of the quads over each tile of
/// the screen, for the last few frames, and draws again only the tiles whose hash differs. The start of the list that
/// has stayed the same for a while, such as the scene under a window or the walls behind a level, is kept as a layer:
/// once drawn on the screen it is copied aside, and from then on copied under whatever changes above it, but for
/// where opaque quads cover it. In every region, quads wholly under an opaque one are left out. A blended quad with a
/// wide clear field about its ink, such as a glow, is drawn as the part of it about the ink, in a few pieces, whole
/// frame or not. None of this changes a pixel of the picture: with `SetFullRedraw` every frame is drawn whole, to
/// show it.
class FramePlanner {
public:
    struct Box {
        int left, bottom, right, top;  // Tiles, inclusive.
    };

    /// `bufferAge` is how many frames old the screen's picture is (1: the last one), or 0 when that is not known.
    /// The pool's uploads are those about to be made before the list is drawn.
    const FramePlan& Plan(const DrawList& list, const TexturePool& pool, int width, int height, Color background,
                          int bufferAge);
    /// Makes the next frame draw everything, as after a lost context.
    void Forget();
    void SetFullRedraw(bool full) { _fullRedraw = full; }

private:
    struct Layer {
        int end = -1;  // The last quad drawn into it; none if negative.
        uint64_t hash = 0;
    };

    void Hash(const DrawList& list, const TexturePool& pool);
    void HashTiles();
    /// Calls `visit` with each tile that the quad's ink reaches.
    template <class Visit>
    void ForEachInkedTile(int quad, Visit visit) const;
    void FindDamage(int bufferAge);
    /// Picks the start of the list to keep as a layer, or none.
    Layer ChooseLayer();
    float AreaUpTo(int end) const;
    void GatherRegions(const std::vector<uint8_t>& tiles);
    /// Merges boxes until there are few enough.
    void MergeNearestBoxes();
    /// Fills `_boxes` with the marked squares of a grid, in its own units.
    void StackRuns(const std::vector<uint8_t>& tiles, int across, int down);
    void AddPass(FramePlan::Base base, bool keep, std::span<const PixelRect> areas, int from, int to);
    /// The last opaque quad from `from` on that covers all of the area, where drawing in it can begin, or -1.
    int CoverOf(const PixelRect& area, int from, int to) const;
    /// Adds to the plan's bases the parts of the area that no opaque quad from `from` on wholly covers.
    void AddBases(const PixelRect& area, int from, int to);
    bool IsHidden(int quad, const PixelRect& area, int to) const;
    /// `drawn` is the quad to draw for it: one of its pieces, or the quad itself if negative.
    void AddRun(int quad, int drawn = -1);
    /// Adds the quad to the runs, or its pieces.
    void AddShape(int quad);

    FramePlan _plan;
    const DrawList* _list = nullptr;
    int _width = 0, _height = 0;
    int _across = 0, _down = 0;  // Tiles.

    std::vector<uint64_t> _quadHashes, _lastQuadHashes;
    std::vector<uint64_t> _prefixHashes;  // Of the quads up to each.
    std::vector<PixelRect> _quadBounds;
    std::vector<ConvexPolygon> _inks;  // Where each quad can change the pixels under it.
    std::vector<PixelRect> _inkBounds;
    std::vector<int> _quadBatches;
    struct Pieces {
        int first = 0;  // Of the plan's pieces.
        int count = 0;  // None: the quad is drawn whole.
    };
    std::vector<Pieces> _pieces;
    std::vector<int> _occluders;  // Opaque upright quads, in the order of drawing.
    std::vector<uint64_t> _tileHashes, _lastTileHashes;
    std::vector<int> _tileStarts;               // The last opaque quad that covers each tile, or 0.
    std::vector<std::vector<uint8_t>> _recent;  // The tiles that each recent frame changed, newest first.
    std::vector<uint8_t> _damage;
    std::vector<int> _firstChanges;  // Of recent frames: the first quad that was not as before.
    std::vector<Box> _boxes;
    struct Pairing {
        int growth;  // In tiles: what merging the two would add, counting nothing else it reaches over.
        uint32_t a, b;
    };
    std::vector<Pairing> _pairings;  // A heap.
    std::vector<uint8_t> _live;      // Of the boxes: whether it has not been merged into another.
    std::vector<uint32_t> _liveBoxes;
    std::vector<uint32_t> _taken, _best;
    std::vector<PixelRect> _areas;
    Layer _kept;
    uint64_t _backgroundHash = 0;
    uint64_t _uploadsSeen = 0;
    bool _fullRedraw = false;
    bool _forgotten = true;
};

}  // namespace Engine
