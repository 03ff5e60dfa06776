#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Font.h"

namespace Engine {

/// A glyph as the shaper places it, in font sizes.
struct FaceGlyph {
    uint32_t id = 0;
    int cluster = 0;  ///< Where its character starts in the shaped text.
    float advance = 0;
    Vec2 offset{};
};

/// The coverage of one glyph, top row first, or the picture of a glyph in its own colours.
struct GlyphBitmap {
    int left = 0;  ///< Pixels from the pen to the first column.
    int top = 0;   ///< Pixels from the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    std::vector<Pixel> colors;  ///< Instead of coverage, in a colour font.

    bool Empty() const { return coverage.empty() && colors.empty(); }
};

/// One face of a font file. It shapes text and, only when asked for pictures, rasterises glyphs.
class FontFace {
public:
    /// Throws if `file` holds no such face. Only the parts of the file that are used are read, and only the tables
    /// that shaping needs are kept, so that a large collection is not held whole.
    FontFace(std::shared_ptr<const FontFile> file, int index);
    ~FontFace();

    bool Has(char32_t character) const;
    /// Its glyphs are pictures in their own colours, which are neither tinted nor outlined.
    bool IsColored() const { return _colored; }
    /// Shapes `text[start, end)`; the rest of `text` is its context. The glyphs come in the order of the text, even
    /// when it runs from right to left.
    std::vector<FaceGlyph> Shape(std::u16string_view text, int start, int end, std::string_view languageCode,
                                 bool rightToLeft = false) const;
    /// `spread` grows the glyph by that many pixels on every side, with round corners; a colour glyph ignores it.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, float spread);

private:
    struct Shaper;
    struct Rasterizer;

    std::shared_ptr<const FontFile> _file;
    bool _colored = false;
    std::unique_ptr<Rasterizer> _rasterizer;  ///< Before the shaper, which reads its tables through it.
    std::unique_ptr<Shaper> _shaper;
};

}  // namespace Engine
