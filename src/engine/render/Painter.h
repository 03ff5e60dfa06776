#pragma once

#include "engine/render/ClipStack.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fill.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TexturePool.h"

namespace Engine {

/// What a shape is painted with: `{color}` or `{color, material}`.
struct Brush {
    Color color;
    Material material;
};

/// The one way to put anything on the screen: sprites, canvases, labels, skeletons and particles all turn into its
/// quads, which it batches. It needs no graphics context. Rectangles are in the units of the current transform, y up.
class Painter {
public:
    /// Starts an empty frame of so many pixels.
    void BeginFrame(int width, int height);
    /// Sets a camera's view, and drops any clip that was left in force.
    void SetView(const Affine& worldToScreen);
    /// Places all that follows. Clips already pushed stay where they are.
    void SetTransform(const Affine& localToWorld) { _toScreen = _view * localToWorld; }
    const Affine& LocalToScreen() const { return _toScreen; }
    /// Screen pixels to one unit of the current transform.
    float PixelsPerUnit() const;

    /// At its own size in grid units, its pivot on the origin.
    void Draw(const Sprite& sprite, const Brush& brush = {}) { Draw(sprite, sprite.box, brush); }
    /// Stretched, so that its box covers `rect`.
    void Draw(const Sprite& sprite, const Rect& rect, const Brush& brush = {});
    /// Keeps the sprite's border at `borderScale` times its own size; the same as Draw for a sprite without one.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Brush& brush = {}, float borderScale = 1);
    /// Repeats the sprite from the bottom left, shifted by the material's offset: in tiles, and where the tiles stand
    /// upright, to the nearest whole pixel of the screen.
    void DrawTiled(const Sprite& sprite, const Rect& rect, const Brush& brush = {}, float tileScale = 1);
    /// A part of what DrawSliced would draw.
    void DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, const Brush& brush = {});
    void DrawSolid(const Rect& rect, const Brush& brush);
    /// A part of a texture, always from its full size: a glyph, say.
    void DrawTexture(const Texture& texture, PixelRect area, const Rect& rect, const Brush& brush = {});

    /// Until the matching PopClip, nothing shows outside `rect`. Clips and masks nest.
    void PushClip(const Rect& rect);
    /// What is drawn between BeginMask and EndMask does not show, but becomes the shape through which all shows until
    /// the matching PopClip. Of nested masks the innermost cuts by its alpha, the others by their rectangles.
    void BeginMask() { _recordingMask = true; }
    void EndMask();
    void PopClip() { _clips.Pop(); }

    const DrawList& List() const { return _list; }
    TexturePool& Pool() { return _pool; }

private:
    struct Source;

    bool IsVisible(const Rect& rect, const Brush& brush) const;
    Source Prepare(const Texture& texture, PixelRect area, int level, const Brush& brush);
    Source Prepare(const Sprite& sprite, Vec2 inkSize, const Brush& brush);
    /// Whether nothing but the texture's own alpha keeps the source from drawing unblended.
    bool MayUnblend(const Source& source) const;
    /// Of the screen's, that the rectangle covers.
    float CoveredPixels(const Rect& rect) const;
    bool WorthUnblending(float pixels) const;
    /// When an unblended picture covers the whole screen, what came before it is not drawn.
    void ClearIfCovered(float pixels);
    void AllowUnblended(Source& source, const Rect& rect);
    /// Emits the part but for `solid`, the share of it that is solid, which it sets aside for EmitSolidPieces.
    void EmitAroundSolid(const Source& source, const Rect& rect, const Rect& part, const Rect& solid);
    /// Emits, unblended and after all the rest, the solid pieces set aside since the last call.
    void EmitSolidPieces(Source source);
    /// `part` is the share of the source that `rect` shows, from (0, 0) at its bottom left to (1, 1).
    void Emit(const Source& source, const Rect& rect, const Rect& part);
    /// Emit's part, but only where the sprite's islands lie, if it has them.
    void EmitIslands(const Sprite& sprite, const Source& source, const Rect& rect, const Rect& part);
    void EmitClipped(const Source& source, const ConvexPolygon& shape, const Affine& screenToTexel);
    void EmitPatch(const Source& source, const ClipStack::Patch& patch, const Affine& screenToTexel);
    void GatherFill(const Rect& rect, const Fill& fill);
    /// Where within the first tile the tiling starts. A pattern that scrolls so steps from pixel to pixel: between the
    /// steps its frames are the same, so nothing there is drawn again, and it stays as sharp as when it stands still.
    Vec2 TileStart(Vec2 offset, Vec2 tile) const;

    DrawList _list;
    TexturePool _pool;
    ClipStack _clips;
    ClipStack _fill;  // Apart from the clips, so that a filled picture can be a mask.
    Texture _white{Bitmap(2, 2, {255, 255, 255, 255})};
    Texel _whiteTexel;
    int _whiteSurface = 0;                            ///< Of the page that the white texel lies in.
    std::vector<std::pair<Rect, Rect>> _solidPieces;  // Where, and what share of the source.
    Vec2 _screen{};
    Affine _view;
    Affine _toScreen;
    bool _recordingMask = false;
};

}  // namespace Engine
