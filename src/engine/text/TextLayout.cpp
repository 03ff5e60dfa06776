#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <unicode/ubidi.h>

#include "engine/text/Unicode.h"

namespace Engine {
namespace {

/// How far the baseline lies under the middle of a line, in font sizes: capitals and figures then look centred.
constexpr float BaselineDrop = 0.36f;
/// Keeps a box made to a text's own measure from wrapping it through rounding.
constexpr float Tolerance = 0.05f;
constexpr float ShrinkStep = 0.5f;

struct Line {
    size_t start = 0;
    size_t end = 0;
    float width = 0;  ///< In font sizes, without trailing blanks.
    float scale = 0;  ///< Of its largest glyph.
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size{};  ///< In font sizes.
    bool cutsWord = false;
};

/// Where the line that begins at `start` ends. A word that is longer than a line is broken where its language allows,
/// or else after its last letter that fits.
size_t FindLineEnd(const std::vector<ShapedGlyph>& glyphs, size_t start, float maxWidth, bool& cutsWord) {
    float width = 0;
    size_t wordStart = start;
    size_t breakInWord = start;
    for (size_t i = start; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        if (glyph.endsLine) return i + 1;
        if (glyph.startsWord) wordStart = i;
        if (glyph.breaksWord) breakInWord = i;
        width += glyph.advance;
        if (width <= maxWidth || glyph.blank || i == start || glyph.letter == glyphs[i - 1].letter) continue;
        if (wordStart > start) return wordStart;
        cutsWord = true;
        return breakInWord > start ? breakInWord : i;
    }
    return glyphs.size();
}

Lines BreakLines(const ShapedText& text, const TextBox& box, float fontSize) {
    const bool wraps = box.wrap && box.size.x > 0;
    const float maxWidth = wraps ? (box.size.x + Tolerance) / fontSize : std::numeric_limits<float>::max();
    Lines result;
    for (size_t start = 0; start < text.glyphs.size(); start = result.lines.back().end) {
        Line line{.start = start, .end = FindLineEnd(text.glyphs, start, maxWidth, result.cutsWord)};
        float pen = 0;
        for (size_t i = line.start; i < line.end; ++i) {
            const ShapedGlyph& glyph = text.glyphs[i];
            pen += glyph.advance;
            if (!glyph.blank) line.width = pen;
            line.scale = std::max(line.scale, text.styles[glyph.style].scale);
        }
        result.size = {std::max(result.size.x, line.width), result.size.y + line.scale * box.lineHeight};
        result.lines.push_back(line);
    }
    return result;
}

bool Fits(const Lines& lines, const TextBox& box, float fontSize) {
    // The gap above the first line and under the last is empty, so it may hang out of the box.
    const Vec2 needed = (lines.size - Vec2(0, box.lineHeight - 1)) * fontSize - Tolerance;
    return !lines.cutsWord && (box.size.x <= 0 || needed.x <= box.size.x) &&
           (box.size.y <= 0 || needed.y <= box.size.y);
}

float LargestFittingSize(const ShapedText& text, const TextBox& box) {
    const auto fits = [&](float size) { return Fits(BreakLines(text, box, size), box, size); };
    if (box.minFontSize >= box.fontSize || fits(box.fontSize)) return box.fontSize;
    float small = box.minFontSize;
    for (float large = box.fontSize; large - small > ShrinkStep;) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

/// The glyphs of a line from left to right, as the indices of `glyphs`.
std::vector<size_t> VisualOrder(const std::vector<ShapedGlyph>& glyphs, const Line& line) {
    std::vector<size_t> order(line.end - line.start);
    std::iota(order.begin(), order.end(), line.start);
    const auto first = glyphs.begin() + static_cast<ptrdiff_t>(line.start);
    const auto last = glyphs.begin() + static_cast<ptrdiff_t>(line.end);
    if (std::all_of(first, last, [](const ShapedGlyph& glyph) { return glyph.level == 0; })) return order;

    std::vector<UBiDiLevel> levels;
    levels.reserve(order.size());
    for (auto glyph = first; glyph != last; ++glyph) levels.push_back(glyph->level);
    std::vector<int32_t> logical(order.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), logical.data());
    for (size_t i = 0; i < order.size(); ++i) order[i] = line.start + static_cast<size_t>(logical[i]);
    return order;
}

ShapedText Cut(const ShapedText& text, int letters, const ShapedText& tail) {
    ShapedText cut{.styles = text.styles, .letterCount = letters + 1, .baseLevel = text.baseLevel};
    for (const ShapedGlyph& glyph : text.glyphs) {
        if (glyph.letter >= letters) break;
        cut.glyphs.push_back(glyph);
    }
    while (!cut.glyphs.empty() && cut.glyphs.back().blank) cut.glyphs.pop_back();
    const int style = cut.glyphs.empty() ? 0 : cut.glyphs.back().style;
    const float scale = cut.styles.empty() ? 1 : cut.styles[style].scale;
    for (ShapedGlyph glyph : tail.glyphs) {
        glyph.letter = letters;
        glyph.style = style;
        glyph.advance *= scale;
        glyph.offset *= scale;
        glyph.startsWord = false;
        glyph.breaksWord = false;
        glyph.level = text.baseLevel;
        cut.glyphs.push_back(glyph);
    }
    return cut;
}

}  // namespace

ShapedText CutToFit(const ShapedText& text, const ShapedText& tail, const TextBox& box) {
    const auto fits = [&box](const ShapedText& tried) { return !LayOutText(tried, box).overflows; };
    if (fits(text)) return text;
    int fitting = 0;  // Letters that are known to fit; the tail alone has to do if none does.
    for (int tooMany = text.letterCount; tooMany - fitting > 1;) {
        const int middle = (fitting + tooMany) / 2;
        (fits(Cut(text, middle, tail)) ? fitting : tooMany) = middle;
    }
    return Cut(text, fitting, tail);
}

TextLayout LayOutText(const ShapedText& text, const TextBox& box) {
    const float fontSize = LargestFittingSize(text, box);
    const Lines lines = BreakLines(text, box, fontSize);
    TextLayout layout{.fontSize = fontSize,
                      .lineCount = static_cast<int>(lines.lines.size()),
                      .origin = (box.size - lines.size * fontSize) * box.alignment,
                      .size = lines.size * fontSize,
                      .overflows = !Fits(lines, box, fontSize)};

    layout.pens.resize(text.glyphs.size());
    float top = layout.origin.y + layout.size.y;
    for (const Line& line : lines.lines) {
        const float lineSize = line.scale * fontSize;
        Vec2 pen((box.size.x - line.width * fontSize) * box.alignment.x,
                 top - lineSize * (box.lineHeight / 2 + BaselineDrop));
        for (const size_t i : VisualOrder(text.glyphs, line)) {
            layout.pens[i] = pen + text.glyphs[i].offset * fontSize;
            pen.x += text.glyphs[i].advance * fontSize;
        }
        top -= lineSize * box.lineHeight;
    }
    return layout;
}

namespace {

/// A text with a part set apart in it, such as a name in a sentence.
struct SetApart {
    std::string_view before;
    std::vector<std::string> letters;
    std::string_view after;

    /// The text with only so many of the part's letters, and an ellipsis after them.
    std::string With(size_t kept) const {
        constexpr std::string_view Ellipsis = "\u2026";
        std::string text(before);
        for (size_t i = 0; i < kept; ++i) text += letters[i];
        return text.append(Ellipsis).append(after);
    }
};

std::optional<SetApart> FindSetApart(std::string_view text) {
    constexpr std::string_view Start = "\u2068", End = "\u2069";
    const size_t start = text.find(Start);
    if (start == text.npos) return std::nullopt;
    const size_t from = start + Start.size();
    const size_t end = text.find(End, from);
    if (end == text.npos) return std::nullopt;
    return SetApart{text.substr(0, from), SplitLetters(text.substr(from, end - from)), text.substr(end)};
}

}  // namespace

std::optional<std::string> ShortenSetApart(std::string_view markup, const TextBox& box,
                                           const std::function<ShapedText(std::string_view)>& shape) {
    const auto part = FindSetApart(markup);
    if (!part || part->letters.size() < 2) return std::nullopt;
    const auto fits = [&](size_t kept) { return !LayOutText(shape(part->With(kept)), box).overflows; };
    if (!fits(1)) return std::nullopt;
    size_t fewest = 1, most = part->letters.size() - 1;  // As many letters as fit lie between these.
    while (fewest < most) {
        const size_t middle = (fewest + most + 1) / 2;
        if (fits(middle)) {
            fewest = middle;
        } else {
            most = middle - 1;
        }
    }
    return part->With(fewest);
}

}  // namespace Engine
