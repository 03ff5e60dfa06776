#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

class FontFace;

/// A glyph of a shaped text. Lengths are in font sizes, so one shaping serves every size that shrinking tries.
struct ShapedGlyph {
    FontFace* face = nullptr;
    uint32_t id = 0;
    int letter = 0;  ///< Which letter of the text it belongs to.
    int style = 0;   ///< Index into `ShapedText::styles`.
    float advance = 0;
    Vec2 offset{};
    bool startsWord = false;  ///< A line may break before it.
    bool breaksWord = false;  ///< A line may break before it, inside a word, when the word does not fit on a line.
    bool blank = false;
    bool endsLine = false;
    uint8_t level = 0;  ///< Its bidirectional embedding level: an odd one reads from right to left.
};

/// A text as a row of glyphs in the order in which it is read, not yet broken into lines.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    std::vector<SpanStyle> styles;
    int letterCount = 0;
    int missingGlyphs = 0;  ///< Characters that no font has; they show as boxes.
    uint8_t baseLevel = 0;  ///< 1 if its language reads from right to left.
};

/// The room that a text gets and how it may use it.
struct TextBox {
    Vec2 size{};  ///< A side of 0 sets no limit.
    float fontSize = 1;
    float minFontSize = 1;
    float lineHeight = 1.2f;  ///< In font sizes.
    Vec2 alignment{0.5f};     ///< 0 is left or bottom, 1 is right or top.
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// Where each glyph of a shaped text goes, measured from its box's lower left corner.
struct TextLayout {
    std::vector<Vec2> pens;  ///< One for each glyph, on its baseline.
    float fontSize = 0;      ///< After shrinking.
    int lineCount = 0;
    Vec2 origin{};  ///< The lower left corner of the lines.
    Vec2 size{};
    bool overflows = false;  ///< Even at the smallest size it leaves the box, or a word had to be cut in two.
};

/// Breaks `text` into lines at the largest allowed size at which it fits.
TextLayout LayOutText(const ShapedText& text, const TextBox& box);

/// `text` if it fits the box at some allowed size; or else as many of its first letters as fit with `tail` (such as
/// an ellipsis, shaped at a scale of 1) after them, in the style of the last of them.
ShapedText CutToFit(const ShapedText& text, const ShapedText& tail, const TextBox& box);

/// For a text that does not fit the box at any allowed size, because of a part set apart in it (U+2068 ... U+2069, as
/// a name is in a sentence): the text with as many of that part's first letters as let it fit, and an ellipsis after
/// them. Nothing if the text has no such part, or if even the part's first letter leaves it too long.
std::optional<std::string> ShortenSetApart(std::string_view markup, const TextBox& box,
                                           const std::function<ShapedText(std::string_view)>& shape);

}  // namespace Engine
