/*
 * Turns sprites, textures and plain rectangles into quads in screen pixels and adds them to a draw
 * list. BeginFrame has to come first, since it empties the list and finds the white texel that
 * sources made later refer to. A draw call tests visibility, has Prepare build a Source, and hands
 * pieces of the picture to Emit, which adds a quad directly or cuts it by the fill and the clips.
 * While a mask is recorded, the same path adds shapes to the clip stack instead of the list. Large
 * solid parts are split off and drawn unblended.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Texture coordinates are 16-bit shares of a page: 0 is one edge and 65535 the other, whatever the
// page's size.
constexpr float TexelRange = 65535;
constexpr float MostTexelsPerPixel = 2.3f;  // Beyond this a sprite would shimmer, and its half-size copy is drawn.
constexpr int BlurLevel = Texture::LevelCount - 1;
constexpr float ScreenShareWorthUnblending = 0.1f;
// Bounds the quads that one call of DrawTiled can add; a denser tiling is not drawn at all.
constexpr float MostTiles = 16384;
// How far, in texels of the size drawn from, filtering can carry a clear pixel into a solid part.
constexpr int FilterReach = 2;
const Rect Whole{{0, 0}, {1, 1}};

// Clamping comes first, so a tint above 1 saturates instead of wrapping round. Adding a half
// rounds to nearest: 0.5 gives 128.
uint8_t ToByte(float share) {
    return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f);
}

Texel ToTexel(Vec2 at) {
    const auto round = [](float value) { return static_cast<uint16_t>(std::clamp(value, 0.f, TexelRange) + 0.5f); };
    return {round(at.x), round(at.y)};
}

/// Takes the unit square to the rectangle.
Affine Spanning(Vec2 from, Vec2 to) {
    return {{to.x - from.x, 0}, {0, to.y - from.y}, from};
}

ConvexPolygon Outline(const Affine& quad) {
    return {quad.origin, quad.origin + quad.x, quad.origin + quad.x + quad.y, quad.origin + quad.y};
}

/// The four lines that cut one axis into border, middle and border. Borders shrink when there is no room for them.
std::array<float, 4> SliceLines(float from, float to, float before, float after) {
    // For a span from 0 to 10 with borders 8 and 12, squeeze is 0.5 and the lines are 0, 4, 4, 10.
    // The max below keeps rounding from turning the middle inside out.
    const float squeeze = before + after > to - from ? (to - from) / (before + after) : 1;
    const float second = from + before * squeeze;
    return {from, second, std::max(second, to - after * squeeze), to};
}

/// The share of the rectangle that `inner` takes up, or an empty one.
Rect ShareOf(const Rect& whole, const Rect& inner) {
    if (whole.IsEmpty()) return {};
    return Rect{(inner.min - whole.min) / whole.Size(), (inner.max - whole.min) / whole.Size()}.Intersection(Whole);
}

/// The part of the rectangle given by a share of it.
Rect Part(const Rect& whole, const Rect& share) {
    return {whole.min + whole.Size() * share.min, whole.min + whole.Size() * share.max};
}

/// The sprite's solid part, less a rim wherever filtering would blend in the clear pixels beside it. The atlas carries
/// a sprite's edges on past them, so a side that lies on an edge keeps its place.
Rect SolidCore(const Sprite& sprite, int level) {
    if (sprite.opaque) return sprite.ink;
    Rect core = sprite.solid;
    if (core.IsEmpty() || sprite.area.width <= 0 || sprite.area.height <= 0) return {};
    const Vec2 texel = sprite.ink.Size() / Vec2(sprite.area.width, sprite.area.height);
    // Each level halves the picture, so the rim doubles in full-size texels: 2 at level 0, 4 at
    // level 1. A side within half a texel of the ink's edge counts as lying on it and is not
    // moved.
    const Vec2 rim = texel * static_cast<float>(FilterReach << level), near = texel / 2.f;
    if (core.min.x > sprite.ink.min.x + near.x) core.min.x += rim.x;
    if (core.min.y > sprite.ink.min.y + near.y) core.min.y += rim.y;
    if (core.max.x < sprite.ink.max.x - near.x) core.max.x -= rim.x;
    if (core.max.y < sprite.ink.max.y - near.y) core.max.y -= rim.y;
    return core;
}

}  // namespace

/// A picture made ready to emit: where it lies in the pool, and what its vertices have in common.
struct Painter::Source {
    DrawState state;
    int level = 0;  // Of the texture's sizes.
    // Position and texel are left for Emit or EmitPatch to fill in, for each corner.
    Vertex vertex;
    Vec2 bottomLeft;  // In texels, as is the size, whose y is negative.
    Vec2 size;
};

void Painter::BeginFrame(int width, int height) {
    _screen = Vec2(width, height);
    _list.Clear();
    _pool.BeginFrame();
    // Looked up anew each frame, after the pool has begun its own. The middle of the 2 by 2 area
    // is taken, half a pixel or more from anything beside it on the page. This Source already
    // copies _whiteTexel before it is set, which does no harm because only its place and surface
    // are used.
    const Source white = Prepare(_white, {0, 0, 2, 2}, 0, {});
    _whiteTexel = ToTexel(white.bottomLeft + white.size / 2.f);
    _whiteSurface = white.state.surface;
    SetView({});
}

void Painter::SetView(const Affine& worldToScreen) {
    _view = _toScreen = worldToScreen;
    // Clips are kept in screen pixels, so those made under the former view are dropped, and a mask
    // still being recorded is abandoned with them.
    _clips.Clear();
    _recordingMask = false;
}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(_toScreen.x), glm::length(_toScreen.y));
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Brush& brush) {
    const Vec2 stretch = rect.Size() / sprite.box.Size();
    // The rectangle is meant for the sprite's whole box, but only its ink is drawn. With a box
    // from 0 to 10, ink from 2 to 9 and a rectangle from 0 to 20, the stretch is 2 and the ink
    // lands on 4 to 18.
    const Rect ink{rect.min + (sprite.ink.min - sprite.box.min) * stretch,
                   rect.max + (sprite.ink.max - sprite.box.max) * stretch};
    if (!IsVisible(ink, brush)) return;
    const Source source = Prepare(sprite, ink.Size(), brush);
    const Rect solid = ShareOf(sprite.ink, SolidCore(sprite, source.level));
    // Cutting out the solid part costs up to nine quads, so it is done only where enough pixels
    // are spared blending. CoveredPixels counts just what lies on the screen.
    if (solid.IsEmpty() || !MayUnblend(source) || !WorthUnblending(CoveredPixels(Part(ink, solid)))) {
        return EmitIslands(sprite, source, ink, Whole);
    }
    EmitAroundSolid(source, ink, Whole, solid);
    EmitSolidPieces(source);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Brush& brush, float borderScale) {
    if (!sprite.HasBorder()) return Draw(sprite, rect, brush);
    if (rect.IsEmpty() || !IsVisible(rect, brush)) return;
    const Vec2 size = sprite.Size();
    const auto [left, top, right, bottom] = sprite.border;
    // Borders keep their scaled size in the rectangle, while the us and vs cut the picture at
    // fixed shares; only the middle strips stretch to fill what is left.
    const auto xs = SliceLines(rect.min.x, rect.max.x, left * borderScale, right * borderScale);
    const auto ys = SliceLines(rect.min.y, rect.max.y, bottom * borderScale, top * borderScale);
    const auto us = SliceLines(0, 1, left / size.x, right / size.x);
    const auto vs = SliceLines(0, 1, bottom / size.y, top / size.y);
    // The size given is that of the unstretched sprite at borderScale, so stretching the middle
    // does not affect which level is chosen.
    const Source source = Prepare(sprite, size * borderScale, brush);
    const Rect core = SolidCore(sprite, source.level);

    // The nine pieces, and the share of each that is solid. Their solid parts are cut out only if together they are
    // worth it.
    struct Piece {
        Rect patch, part, solid;
    };
    std::array<Piece, 9> pieces;
    float solidPixels = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Piece& piece = pieces[3 * y + x];
            piece.patch = {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
            piece.part = {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}};
            piece.solid = ShareOf(Part(sprite.box, piece.part), core);
            if (!piece.solid.IsEmpty()) solidPixels += CoveredPixels(Part(piece.patch, piece.solid));
        }
    }
    // Decided once for all nine pieces, since a solid area worth unblending may be spread over
    // several that are too small alone.
    const bool cut = MayUnblend(source) && WorthUnblending(solidPixels);
    for (const auto& [patch, part, solid] : pieces) {
        if (cut && !solid.IsEmpty()) {
            EmitAroundSolid(source, patch, part, solid);
        } else {
            Emit(source, patch, part);
        }
    }
    // Comes after the loop so that the solid pieces of all nine go out together. When nothing was
    // cut, the queue is empty and this adds nothing.
    EmitSolidPieces(source);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Brush& brush, float tileScale) {
    const Vec2 tile = sprite.Size() * tileScale;
    const Vec2 count = rect.Size() / tile;
    // One is added to each count because a scrolled tiling shows part of a tile at both ends. A
    // count of 127 by 127 gives 128 * 128 = 16384 and is already refused. The negated test also
    // turns away NaN from a tile of no size.
    if (!(count.x > 0 && count.y > 0 && (count.x + 1) * (count.y + 1) < MostTiles) || !IsVisible(rect, brush)) return;
    Source source = Prepare(sprite, sprite.ink.Size() * tileScale, brush);
    // The tiles are judged together by the whole rectangle. This has to precede the loop, because
    // it may clear the list, and the tiles already added with it.
    if (sprite.opaque) AllowUnblended(source, rect);

    // In tiles. Neighbours work their shared edge out from the same numbers, so no seam opens between them.
    const Vec2 first = TileStart(brush.material.offset, tile);
    // With an offset of 0.25 and a count of 2, the view runs from 0.25 to 2.25: three quarters of
    // tile 0, all of tile 1 and a quarter of tile 2. As first is a fraction, starting the loops at
    // 0 misses nothing.
    const Vec2 last = first + count;
    const Rect ink{(sprite.ink.min - sprite.box.min) / sprite.Size(),
                   (sprite.ink.max - sprite.box.min) / sprite.Size()};
    for (int y = 0; y < last.y; ++y) {
        for (int x = 0; x < last.x; ++x) {
            const Vec2 start = Vec2(x, y) + ink.min;
            const Vec2 from = glm::max(start, first), to = glm::min(Vec2(x, y) + ink.max, last);
            // Only the clear margin of this tile falls inside the rectangle.
            if (from.x >= to.x || from.y >= to.y) continue;
            EmitIslands(sprite, source, {rect.min + (from - first) * tile, rect.min + (to - first) * tile},
                        {(from - start) / ink.Size(), (to - start) / ink.Size()});
        }
    }
}

Vec2 Painter::TileStart(Vec2 offset, Vec2 tile) const {
    const bool upright = _toScreen.x.y == 0 && _toScreen.y.x == 0;
    const Vec2 pixels = glm::abs(Vec2(_toScreen.x.x, _toScreen.y.y)) * tile;
    if (!upright || pixels.x < 1 || pixels.y < 1) return glm::fract(offset);
    // Rounds the scroll to whole pixels: an offset of 0.333 on a tile 100 pixels wide becomes
    // 0.33. A turned view, or a tile under a pixel, has no such step and keeps the exact offset.
    // Taking the fraction brings negative offsets into range too, so -0.25 becomes 0.75.
    return glm::fract(glm::round(offset * pixels) / pixels);
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, const Brush& brush) {
    // Written as a negation so that NaN draws nothing either.
    if (!(fill.amount > 0)) return;
    // A full picture skips the fill stack, which leaves it free to be drawn unblended; MayUnblend
    // refuses while a fill is in force.
    if (fill.amount >= 1) return DrawSliced(sprite, rect, brush);
    _fill.Clear();
    GatherFill(rect, fill);
    // The fill has a stack of its own, apart from the clips, so it also cuts shapes that are being
    // recorded into a mask.
    _fill.Push();
    DrawSliced(sprite, rect, brush);
    _fill.Pop();
}

void Painter::DrawSolid(const Rect& rect, const Brush& brush) {
    if (!IsVisible(rect, brush)) return;
    // An area of no size at the centre of the white texture gives every corner the same texel, so
    // the rectangle has one colour however large it is.
    Source source = Prepare(_white, {1, 1, 0, 0}, 0, brush);
    AllowUnblended(source, rect);
    Emit(source, rect, Whole);
}

void Painter::DrawTexture(const Texture& texture, PixelRect area, const Rect& rect, const Brush& brush) {
    // Unlike a sprite, a texture is never switched to its half-size copy for being drawn small,
    // and it always goes out blended.
    if (IsVisible(rect, brush)) Emit(Prepare(texture, area, brush.material.blur ? BlurLevel : 0, brush), rect, Whole);
}

void Painter::PushClip(const Rect& rect) {
    _clips.Add(Outline(_toScreen * Spanning(rect.min, rect.max)));
    _clips.Push();
}

void Painter::EndMask() {
    // Drawing has added its shapes to _clips while the mask was recorded; they are pushed here as
    // PushClip pushes its one rectangle.
    _recordingMask = false;
    _clips.Push();
}

bool Painter::IsVisible(const Rect& rect, const Brush& brush) const {
    // A mask is recorded from shapes and texels without the brush's colour, so a transparent brush
    // still counts there.
    if (brush.color.a <= 0 && !_recordingMask) return false;
    const Vec2 size = glm::abs(rect.Size());
    const Vec2 reach = glm::abs(_toScreen.x) * size.x + glm::abs(_toScreen.y) * size.y + _screen;
    // Compares bounding boxes, with everything doubled to avoid halves. On a screen 100 wide, a
    // rectangle 20 wide centred at -9 gives 118 < 120 and is kept; at -10 it gives 120 and is
    // dropped. A turned rectangle may pass although it just misses the screen.
    const Vec2 distance = glm::abs(2.f * (_toScreen * rect.Center()) - _screen);
    return distance.x < reach.x && distance.y < reach.y;
}

Painter::Source Painter::Prepare(const Texture& texture, PixelRect area, int level, const Brush& brush) {
    const auto [page, home] = _pool.Locate(texture, level);
    const Vec2 perPixel = TexelRange / Vec2(page->width, page->height);
    // The area is given in full-size pixels while home is the place of the chosen level, so only
    // the area is scaled down.
    const float shrink = 1.f / static_cast<float>(1 << level);

    const Material& material = brush.material;
    const Color color = brush.color * material.tint;
    const Color flat = material.silhouetteColor;
    const bool filtered = material.sepia > 0 || material.grey > 0 || material.silhouette > 0;
    // Colours are multiplied by alpha here, and additive then lowers the stored alpha alone. Red
    // at alpha 0.5 is stored as 128, 0, 0, 128; with additive at 1 its alpha is 0 and the red
    // stays. Rows run downwards in a page, so the bottom edge is area.y + area.height and the
    // height is negative.
    return {
        .state = {filtered ? Shading::Filtered : Shading::Plain, page->surface, _whiteSurface},
        .level = level,
        .vertex = {.sepia = static_cast<uint16_t>(Clamp01(material.sepia) * TexelRange),
                   .mask = _whiteTexel,
                   .grey = static_cast<uint16_t>(Clamp01(material.grey) * TexelRange),
                   .color = {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
                             ToByte(color.a * (1 - material.additive))},
                   .silhouette =
                       filtered ? Pixel{ToByte(flat.r), ToByte(flat.g), ToByte(flat.b), ToByte(material.silhouette)}
                                : Pixel{}},
        .bottomLeft = (Vec2(home.x, home.y) + Vec2(area.x, area.y + area.height) * shrink) * perPixel,
        .size = Vec2(area.width, -area.height) * shrink * perPixel,
    };
}

Painter::Source Painter::Prepare(const Sprite& sprite, Vec2 inkSize, const Brush& brush) {
    // Compares squares to spare a root: 461 texels over 200 pixels are crowded, 460 are not. Both
    // sides have to be crowded, or a sprite squashed one way would lose detail in the other.
    const auto crowded = [](int texels, Vec2 side) {
        return static_cast<float>(texels * texels) > MostTexelsPerPixel * MostTexelsPerPixel * glm::dot(side, side);
    };
    const bool small =
        crowded(sprite.area.width, _toScreen.x * inkSize.x) && crowded(sprite.area.height, _toScreen.y * inkSize.y);
    return Prepare(*sprite.texture, sprite.area, brush.material.blur ? BlurLevel : small ? 1 : 0, brush);
}

void Painter::EmitAroundSolid(const Source& source, const Rect& rect, const Rect& part, const Rect& solid) {
    // Cut along the solid part's edges into up to nine pieces, of which the middle one hides what is under it.
    const std::array<float, 4> xs{0, solid.min.x, solid.max.x, 1}, ys{0, solid.min.y, solid.max.y, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect share{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
            // A solid part that touches an edge leaves strips of no width, which are skipped.
            if (share.IsEmpty()) continue;
            if (x == 1 && y == 1) {
                // Queued until EmitSolidPieces, which has to follow with the same source, or the
                // piece would be drawn with the next picture's.
                _solidPieces.emplace_back(Part(rect, share), Part(part, share));
            } else {
                Emit(source, Part(rect, share), Part(part, share));
            }
        }
    }
}

// The source is taken by value, so the change of shading stays in here.
void Painter::EmitSolidPieces(Source source) {
    // The pieces of a picture do not overlap, so the solid ones can come last, in a batch of their own.
    source.state.shading = Shading::Opaque;
    for (const auto& [rect, part] : _solidPieces) {
        // Clearing may drop the picture's own blended pieces as well, but a piece that fills the
        // screen leaves them nothing to show.
        ClearIfCovered(CoveredPixels(rect));
        Emit(source, rect, part);
    }
    _solidPieces.clear();
}

bool Painter::MayUnblend(const Source& source) const {
    // Alpha is tested as stored, so an additive material fails as a translucent one does. Clips
    // and fills rule it out too, whatever their shape.
    return source.vertex.color.a == 255 && source.state.shading == Shading::Plain && !_recordingMask &&
           _clips.IsOpen() && _fill.IsOpen();
}

float Painter::CoveredPixels(const Rect& rect) const {
    return Outline(_toScreen * Spanning(rect.min, rect.max)).Intersection(Outline(Spanning({0, 0}, _screen))).Area();
}

bool Painter::WorthUnblending(float pixels) const {
    return pixels >= ScreenShareWorthUnblending * _screen.x * _screen.y;
}

void Painter::ClearIfCovered(float pixels) {
    // A screen that is opened over another costs no more than it does alone.
    if (pixels > _screen.x * _screen.y - 1) _list.Clear();
}

void Painter::AllowUnblended(Source& source, const Rect& rect) {
    const float covered = CoveredPixels(rect);
    if (!MayUnblend(source) || !WorthUnblending(covered)) return;
    source.state.shading = Shading::Opaque;
    ClearIfCovered(covered);
}

void Painter::Emit(const Source& source, const Rect& rect, const Rect& part) {
    const Vec2 lowX = _toScreen.x * rect.min.x, highX = _toScreen.x * rect.max.x;
    // The origin is added to the y terms only, so each sum of an x and a y term holds it once.
    const Vec2 lowY = _toScreen.y * rect.min.y + _toScreen.origin, highY = _toScreen.y * rect.max.y + _toScreen.origin;
    const std::array corners = {lowX + lowY, highX + lowY, highX + highY, lowX + highY};
    const Affine quad{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
    const float area = std::abs(quad.Determinant());
    // Guards the inverse below against a flattened quad; the negation drops NaN as well.
    if (!(area > 1e-4f)) return;
    const Vec2 from = source.bottomLeft + source.size * part.min, to = source.bottomLeft + source.size * part.max;

    if (_recordingMask || !_clips.IsOpen() || !_fill.IsOpen()) {
        const ConvexPolygon shape{corners[0], corners[1], corners[2], corners[3]};
        // Goes from the screen back to the unit square and on to texels, so corners that clipping
        // creates can find their place in the picture.
        const Affine screenToTexel = Spanning(from, to) * quad.Inverse();
        // Without a fill the shape goes on whole; otherwise each patch of the fill sends on its
        // own part of it.
        if (_fill.IsOpen()) return EmitClipped(source, shape, screenToTexel);
        for (const auto& patch : _fill.Patches()) EmitClipped(source, shape.Intersection(patch.shape), screenToTexel);
        return;
    }

    const Texel low = ToTexel(from), high = ToTexel(to);
    const std::array texels = {low, Texel{high.u, low.v}, high, Texel{low.u, high.v}};
    std::array<Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = source.vertex;
        vertices[i].position = corners[i];
        vertices[i].texel = texels[i];
    }
    _list.AddQuad(source.state, area, vertices);
}

void Painter::EmitIslands(const Sprite& sprite, const Source& source, const Rect& rect, const Rect& part) {
    // A mask cuts its outer clips by its rectangle, and the blurred copy reaches farther than the islands' rims.
    if (sprite.islands.empty() || _recordingMask || source.level == BlurLevel) return Emit(source, rect, part);
    for (const Rect& island : sprite.islands) {
        // Shares of the ink become shares of what is shown. If part spans 0 to 0.5 and an island
        // 0.25 to 0.75, then 0.25 to 0.5 is shown, which is the right half of the rectangle.
        const Rect shown = ShareOf(sprite.ink, island).Intersection(part);
        if (!shown.IsEmpty()) Emit(source, Part(rect, ShareOf(part, shown)), shown);
    }
}

void Painter::EmitClipped(const Source& source, const ConvexPolygon& shape, const Affine& screenToTexel) {
    if (_recordingMask) {
        // The mask keeps its own way from screen to texel, because pictures drawn through it later
        // have a different one.
        _clips.Add(shape, ClipStack::Mask{screenToTexel, source.state.surface});
    } else if (_clips.IsOpen()) {
        EmitPatch(source, {shape}, screenToTexel);
    } else {
        for (const auto& patch : _clips.Patches()) {
            EmitPatch(source, {shape.Intersection(patch.shape), patch.mask}, screenToTexel);
        }
    }
}

void Painter::EmitPatch(const Source& source, const ClipStack::Patch& patch, const Affine& screenToTexel) {
    const auto corners = patch.shape.Corners();
    const auto& mask = patch.mask;
    // A masked patch is always drawn as Filtered, with the mask's surface in place of the white
    // one.
    const DrawState state = mask ? DrawState{Shading::Filtered, source.state.surface, mask->surface} : source.state;
    // A fan of quads; with an odd count of corners the last one is a triangle.
    for (size_t next = 1; next + 1 < corners.size(); next += 2) {
        // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4. With fewer than three corners, as
        // when a clip leaves nothing, the loop does not run.
        const std::array<size_t, 4> indices = {0, next, next + 1, std::min(next + 2, corners.size() - 1)};
        std::array<Vertex, 4> vertices;
        for (size_t i = 0; i < vertices.size(); ++i) {
            Vertex& vertex = vertices[i] = source.vertex;
            vertex.position = corners[indices[i]];
            vertex.texel = ToTexel(screenToTexel * vertex.position);
            if (mask) vertex.mask = ToTexel(mask->screenToTexel * vertex.position);
        }
        // The first quad reports the area of the whole shape and the rest report 0, so it is
        // counted once.
        _list.AddQuad(state, next == 1 ? patch.shape.Area() : 0, vertices);
    }
}

void Painter::GatherFill(const Rect& rect, const Fill& fill) {
    if (fill.method != FillMethod::Clockwise && fill.method != FillMethod::CounterClockwise) {
        const Rect shown = LinearFill(rect, fill);
        _fill.Add(Outline(_toScreen * Spanning(shown.min, shown.max)));
        return;
    }
    // Wedges of at most a third of a turn, long enough for their far sides to clear the rectangle's corners.
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    // In units of the rectangle's size, the far side of a wedge of a third of a turn comes as near
    // as 1.5 * cos 60° = 0.75 to the centre, and a corner lies about 0.707 away.
    constexpr float Reach = 1.5f;
    // An amount of 0.5 gives two wedges of a quarter turn each. Cutting the sweep up keeps each
    // shape convex even past half a turn.
    const int wedges = static_cast<int>(std::ceil(fill.amount * 3));
    const float step = (fill.method == FillMethod::Clockwise ? Turn : -Turn) * fill.amount / static_cast<float>(wedges);
    const auto spoke = [&](int index) {
        // Angle 0 points along positive y and grows towards positive x. Scaling by the rectangle's
        // size makes 45 degrees point at a corner whatever its proportions.
        const float angle = glm::radians(fill.startAngle) + step * static_cast<float>(index);
        return _toScreen * (rect.Center() + Vec2(std::sin(angle), std::cos(angle)) * rect.Size() * Reach);
    };
    for (int i = 0; i < wedges; ++i) _fill.Add({_toScreen * rect.Center(), spoke(i), spoke(i + 1)});
}

}  // namespace Engine
