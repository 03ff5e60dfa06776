#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/InkMask.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A page of graphics memory that pictures are packed into: one of the device's textures, which are called surfaces
/// here, each of a single layer. A surface of its own for each page lets the device make and delete each apart, so
/// that the pool never grows, shrinks or packs afresh by copying a whole set of pages into a new one beside it.
struct PoolPage {
    int surface;
    int layer;  ///< Always the first: a surface holds one page.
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
};

/// Decides where in graphics memory each texture lies. All but the very large share pages of one size, many pictures
/// to a page, so that a change of picture seldom ends a batch. It only plans: the device makes the surfaces and carries
/// out the uploads.
class TexturePool {
public:
    struct Spot {
        const PoolPage* page;
        PixelRect area;
    };

    /// Pixels for a part of a layer; none once they have been taken there.
    struct Upload {
        int surface, layer, x, y, width, height;
        Bitmap pixels;
    };

    /// The size that a surface must have; no layers if it is not in use.
    struct Shape {
        int width = 0, height = 0, layers = 0;

        bool operator==(const Shape&) const = default;
    };

    ~TexturePool();

    /// Lets go of what has not been drawn for a while; now and then, when what is drawn would take fewer pages packed
    /// afresh, lets go of everything.
    void BeginFrame();
    /// Lets go of everything, so that all is uploaded again when next drawn.
    void Forget();
    /// Tells the pool that new screens have replaced all the others, before the frame that first draws them. A page
    /// that only the old screens drew from is let go of: at once if nothing was drawn from it in the last frame before,
    /// else once the new screens have had a few frames to draw from it. Then, if what they draw would take fewer pages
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

    int SurfaceCount() const { return static_cast<int>(_pages.size()); }
    Shape ShapeOf(int surface) const;
    /// What the surfaces take in graphics memory.
    std::size_t Bytes() const;
    /// The page that a layer of a surface holds, if any.
    const PoolPage* PageAt(int surface, int layer) const;
    /// Lets the device take a large upload's pixels as soon as it is queued, so that the pictures that a frame brings
    /// in are not all held at once until it is drawn. What was uploaded stays listed until it is delivered.
    void UploadBy(std::function<void(Upload&)> take) { _take = std::move(take); }
    std::vector<Upload>& Uploads() { return _uploads; }
    const std::vector<Upload>& Uploads() const { return _uploads; }
    /// Tells the pool that the device has carried out the uploads.
    void Delivered() { _uploads.clear(); }

private:
    void Refresh(const Texture& texture, int level);
    void LetGoOfIdlePages();
    void Repack(bool screensReplaced);
    Texture::Residence Allocate(int width, int height);
    bool IsIdle(const std::shared_ptr<PoolPage>& page, int frames) const;
    bool IsLeftBehind(const PoolPage& page) const;
    /// Whether only screens that have gone since drew from the page, and none since.
    bool IsUnclaimed(const PoolPage& page) const;
    static bool IsShared(const PoolPage& page);
    int SharedPageCount() const;

    std::vector<std::shared_ptr<PoolPage>> _pages;  // By surface; null where there is a gap.
    std::vector<Upload> _uploads;
    std::function<void(Upload&)> _take;
    int _frame = 0;
    int _span = 0;         ///< Of frames, over which what is drawn from each page is told apart from what is not.
    int _spanStart = 0;    ///< Its first frame.
    int _quietUntil = 0;   ///< The span from which the pool may be packed afresh again.
    int _replacedAt = -1;  ///< The last frame drawn before the screens were last replaced.
    int _closedAt = -1;    ///< The same for the last screen that went.
};

}  // namespace Engine
