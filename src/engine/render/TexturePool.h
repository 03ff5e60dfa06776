#pragma once

#include <memory>
#include <vector>

#include "engine/render/InkMask.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace Engine {

/// One layer of one of the device's array textures, which are called surfaces here.
struct PoolPage {
    int surface;
    int layer;
    int width;
    int height;
    ShelfPacker packer{width, height};
    InkMask ink{width, height};  ///< As the uploads leave it.
    int lastUsed = 0;            ///< A frame number.
    bool evicted = false;
    /// The size of each area handed out, and the last of the pool's spans of frames in which it was drawn from.
    struct Tenant {
        int width, height, drawn;
    };
    std::vector<Tenant> tenants;
    /// The layer whose pixels the device holds for it, until it next shapes the surface; none for a new page.
    int placed = -1;
};

/// Decides where in graphics memory each texture lies. All but the very large share one surface, so that a change of
/// atlas does not end a batch. It only plans: the device makes the surfaces and carries out the uploads.
class TexturePool {
public:
    static constexpr int SharedSurface = 0;

    struct Spot {
        const PoolPage* page;
        PixelRect area;
    };

    struct Upload {
        int surface, layer, x, y;
        Bitmap pixels;
    };

    /// The size that a surface must have; no layers if it is not in use.
    struct Shape {
        int width = 0, height = 0, layers = 0;

        bool operator==(const Shape&) const = default;
    };

    ~TexturePool();

    /// Lets go of what has not been drawn for a while, and moves the shared surface's pages down into the layers that
    /// this frees, so that the surface shrinks; now and then, when what is drawn would take fewer layers packed afresh,
    /// lets go of everything.
    void BeginFrame();
    /// Lets go of everything, so that all is uploaded again when next drawn.
    void Forget();
    /// Tells the pool that new screens have replaced all the others, before the frame that first draws them. A page
    /// that only the old screens drew from is let go of: at once if nothing was drawn from it in the last frame before,
    /// else once the new screens have had a few frames to draw from it. Then, if what they draw would take fewer layers
    /// packed afresh, everything is let go of, however recently that was done last.
    void ScreensReplaced();
    /// Tells the pool that a screen has gone while others stay: a page that nothing is drawn from in the few frames
    /// after is let go of then, rather than after the usual wait, so that the next screen does not come in beside it.
    void ScreenClosed() { _closedAt = _frame; }

    /// Where a level of the texture lies for this frame; its upload is queued if it is not there yet.
    Spot Locate(const Texture& texture, int level) {
        Texture::Residence& home = texture._residences[level];
        if (!home.page || home.page->evicted || !texture._changed.Empty()) Refresh(texture, level);
        home.page->lastUsed = _frame;
        home.page->tenants[home.tenant].drawn = _span;
        return {home.page.get(), home.area};
    }

    int SurfaceCount() const { return 1 + static_cast<int>(_large.size()); }
    Shape ShapeOf(int surface) const;
    /// What the surfaces take in graphics memory.
    std::size_t Bytes() const;
    /// The page that a layer of a surface holds, if any.
    const PoolPage* PageAt(int surface, int layer) const;
    std::vector<Upload>& Uploads() { return _uploads; }
    const std::vector<Upload>& Uploads() const { return _uploads; }
    /// Whether a page lies in another layer than the one whose pixels the device holds for it (its `placed`).
    bool HasMoved() const { return _moved; }
    /// Tells the pool that the device has carried out the uploads and holds each page's pixels in its layer.
    void Delivered();

private:
    void Refresh(const Texture& texture, int level);
    void Compact();
    void Repack(bool screensReplaced);
    Texture::Residence Allocate(int width, int height);
    bool IsIdle(const std::shared_ptr<PoolPage>& page, int frames) const;
    bool IsLeftBehind(const PoolPage& page) const;

    std::vector<std::shared_ptr<PoolPage>> _shared;  // By layer.
    std::vector<std::shared_ptr<PoolPage>> _large;   // By surface, from 1; null where there is a gap.
    std::vector<Upload> _uploads;
    int _frame = 0;
    int _span = 0;         ///< Of frames, over which what is drawn from each page is told apart from what is not.
    int _spanStart = 0;    ///< Its first frame.
    int _quietUntil = 0;   ///< The span from which the pool may be packed afresh again.
    int _replacedAt = -1;  ///< The last frame drawn before the screens were last replaced.
    int _closedAt = -1;    ///< The same for the last screen that went.
    bool _moved = false;
};

}  // namespace Engine
