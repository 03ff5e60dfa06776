#include "engine/text/TextPainter.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Localization.h"

namespace Engine {
namespace {

constexpr float BoldSpread = 0.022f;
constexpr float ItalicSlant = 0.2f;
constexpr float GridHeight = 852;
/// Glyphs are made this much larger than they show, which keeps them sharp between pixels.
constexpr float Oversampling = 1.5f;
constexpr int SmallestSize = 8;

/// Atlas pixels to a canvas unit. It follows the window exactly but the object's scale only in doublings, or a label
/// that pops up would have its glyphs made anew in every frame.
float Resolution(const Painter& painter) {
    const float atRest = Screen::Size().y / GridHeight;
    const float doublings = std::ceil(std::log2(painter.PixelsPerUnit() / atRest / Oversampling));
    return atRest * Oversampling * std::exp2(std::max(doublings, -1.0f));
}

/// One coat of paint over the whole text.
struct Coat {
    bool isOutline;
    float drop = 0;
};

Color ColorOf(const SpanStyle& style, const TextLook& look, bool isOutline) {
    const Color fill = style.color.value_or(look.brush.color.WithAlpha(1));
    const float alpha = fill.a * look.brush.color.a;
    return isOutline ? look.outlineColor.WithAlpha(look.outlineColor.a * alpha) : fill.WithAlpha(alpha);
}

/// A silhouette replaces only the white of a glyph's picture, so it is mixed into the colour instead. A colour glyph
/// keeps its own colours, and only takes the text's transparency and material.
Brush BrushOf(const SpanStyle& style, const TextLook& look, bool isOutline, bool colored) {
    if (colored) return {Color::White().WithAlpha(ColorOf(style, look, false).a), look.brush.material};
    Brush brush{ColorOf(style, look, isOutline), look.brush.material};
    const float share = std::exchange(brush.material.silhouette, 0.0f);
    // Outlines stay darker than the letters, so that a greyed label can still be read.
    brush.color = Lerp(brush.color, brush.material.silhouetteColor.WithAlpha(brush.color.a), share * share);
    return brush;
}

}  // namespace

void PaintText(Painter& painter, const Affine& toWorld, const ShapedText& text, const TextLayout& layout,
               const TextLook& look) {
    GlyphAtlas& atlas = Runtime::Get<GlyphAtlas>();
    atlas.Serve(Localization::CurrentLanguage());
    painter.SetTransform(toWorld);
    const float resolution = Resolution(painter);

    const auto paint = [&](Coat coat) {
        for (size_t i = 0; i < text.glyphs.size(); ++i) {
            const ShapedGlyph& glyph = text.glyphs[i];
            if (look.visibleLetters >= 0 && glyph.letter >= look.visibleLetters) break;
            const SpanStyle& style = text.styles[glyph.style];
            const bool colored = glyph.face->IsColored();
            const Brush brush = BrushOf(style, look, coat.isOutline, colored);
            if (glyph.blank || brush.color.a <= 0 || (colored && coat.isOutline)) continue;

            const float size = layout.fontSize * style.scale;
            const int pixels = std::clamp(2 * RoundToInt(size * resolution / 2), SmallestSize, GlyphAtlas::LargestSize);
            const float spread = colored ? 0 : (coat.isOutline ? look.outline : 0) + (style.bold ? BoldSpread : 0);
            const GlyphAtlas::Picture& picture =
                atlas.Get({glyph.face, glyph.id, pixels, RoundToInt(spread * static_cast<float>(pixels) * 4)});
            if (!picture.texture) continue;
            painter.SetTransform(toWorld * Affine{{size, 0},
                                                  {style.italic ? size * ItalicSlant : 0, size},
                                                  layout.pens[i] - Vec2(0, coat.drop * size)});
            painter.DrawTexture(*picture.texture, picture.area, picture.rect, brush);
        }
    };
    if (look.shadow != 0) paint({.isOutline = true, .drop = look.shadow});
    if (look.outline > 0) paint({.isOutline = true});
    paint({.isOutline = false});
}

}  // namespace Engine
