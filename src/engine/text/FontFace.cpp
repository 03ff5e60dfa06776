#include "engine/text/FontFace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>

#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include <unicode/utf16.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace Engine {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;
using GlyphHandle = Handle<FT_GlyphRec, FT_Done_Glyph>;

// Lining figures, because old-style ones read as letters; no ligatures, so that text can appear letter by letter.
constexpr std::array<hb_feature_t, 2> Features{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u},
    {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
}};

FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// The glyph in `slot` as a bitmap: filled, or its contours traced with `stroker`. Null if it can't be drawn.
GlyphHandle Render(FT_GlyphSlot slot, FT_Stroker stroker) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    const bool failed = (stroker && FT_Glyph_Stroke(&glyph, stroker, true) != 0) ||
                        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
    GlyphHandle owned(glyph);
    return failed ? nullptr : std::move(owned);
}

const FT_BitmapGlyphRec& AsBitmap(const GlyphHandle& glyph) {
    return *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
}

void Overlay(GlyphBitmap& target, const FT_BitmapGlyphRec& source) {
    for (int row = 0; row < static_cast<int>(source.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(source.bitmap.width); ++column) {
            const int x = column + source.left - target.left;
            const int y = row + target.top - source.top;
            if (x < 0 || y < 0 || x >= target.width || y >= target.height) continue;
            uint8_t& pixel = target.coverage[y * target.width + x];
            pixel = std::min(pixel + source.bitmap.buffer[row * source.bitmap.pitch + column], 255);
        }
    }
}

/// The stroker turns a counter smaller than its radius inside out, which leaves a pinhole in the middle of an 8.
/// This covers every pixel that lies within `radius` of the ink of `filled`, a bitmap of the same size.
void ClosePinholes(GlyphBitmap& outlined, const std::vector<uint8_t>& filled, int radius) {
    const int width = outlined.width;
    std::vector<int> gaps(filled.size());  // To the nearest ink in the same row.
    for (int y = 0; y < outlined.height; ++y) {
        int* row = &gaps[y * width];
        for (int x = 0, gap = radius; x < width; ++x) row[x] = gap = filled[y * width + x] >= 128 ? 0 : gap + 1;
        for (int x = width - 2; x >= 0; --x) row[x] = std::min(row[x], row[x + 1] + 1);
    }
    for (int y = 0; y < outlined.height; ++y) {
        const int last = std::min(y + radius, outlined.height - 1);
        for (int x = 0; x < width; ++x) {
            uint8_t& pixel = outlined.coverage[y * width + x];
            for (int other = std::max(y - radius, 0); other <= last && pixel < 255; ++other) {
                const int gap = gaps[other * width + x];
                if (gap * gap + (other - y) * (other - y) <= radius * radius) pixel = 255;
            }
        }
    }
}

/// The strike of a bitmap font that is the smallest not under `pixelSize`, or else the largest.
int StrikeFor(FT_Face face, float pixelSize) {
    int chosen = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const auto height = [&](int strike) { return static_cast<float>(face->available_sizes[strike].y_ppem) / 64; };
        const bool chosenTooSmall = height(chosen) < pixelSize;
        if (chosenTooSmall ? height(i) > height(chosen) : height(i) >= pixelSize && height(i) < height(chosen)) {
            chosen = i;
        }
    }
    return chosen;
}

/// A colour glyph's picture, premultiplied blue, green, red and alpha, as a bitmap.
Bitmap FromBgra(const FT_Bitmap& source) {
    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint8_t* bgra = row + 4 * x;
            bitmap.At(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return bitmap;
}

/// `source` at `width` x `height`, halved while it is twice as large and then sampled between pixels.
std::vector<Pixel> Resampled(Bitmap source, int width, int height) {
    while (source.Width() >= 2 * width && source.Height() >= 2 * height) source = source.Halved();
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
    const float stepX = static_cast<float>(source.Width()) / static_cast<float>(width);
    const float stepY = static_cast<float>(source.Height()) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        const float sourceY =
            std::clamp((static_cast<float>(y) + 0.5f) * stepY - 0.5f, 0.0f, static_cast<float>(source.Height() - 1));
        const int top = FloorToInt(sourceY), bottom = std::min(top + 1, source.Height() - 1);
        const float down = sourceY - static_cast<float>(top);
        for (int x = 0; x < width; ++x) {
            const float sourceX =
                std::clamp((static_cast<float>(x) + 0.5f) * stepX - 0.5f, 0.0f, static_cast<float>(source.Width() - 1));
            const int left = FloorToInt(sourceX), right = std::min(left + 1, source.Width() - 1);
            const float across = sourceX - static_cast<float>(left);
            const auto blend = [&](uint8_t Pixel::*of) {
                const float upper = Lerp<float>(source.At(left, top).*of, source.At(right, top).*of, across);
                const float lower = Lerp<float>(source.At(left, bottom).*of, source.At(right, bottom).*of, across);
                return static_cast<uint8_t>(std::lround(Lerp(upper, lower, down)));
            };
            pixels[static_cast<size_t>(y) * width + x] = {blend(&Pixel::r), blend(&Pixel::g), blend(&Pixel::b),
                                                          blend(&Pixel::a)};
        }
    }
    return pixels;
}

/// A colour font holds its glyphs as pictures of a few sizes; this scales the nearest to `pixelSize`.
GlyphBitmap RasterizePicture(FT_Face face, uint32_t glyph, float pixelSize) {
    if (FT_Select_Size(face, StrikeFor(face, pixelSize)) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
    const float scale = pixelSize / static_cast<float>(face->size->metrics.y_ppem);
    GlyphBitmap bitmap{.left = RoundToInt(static_cast<float>(slot->bitmap_left) * scale),
                       .top = RoundToInt(static_cast<float>(slot->bitmap_top) * scale),
                       .width = std::max(RoundToInt(static_cast<float>(slot->bitmap.width) * scale), 1),
                       .height = std::max(RoundToInt(static_cast<float>(slot->bitmap.rows) * scale), 1)};
    bitmap.colors = Resampled(FromBgra(slot->bitmap), bitmap.width, bitmap.height);
    return bitmap;
}

/// Room between a letter and an accent that is stacked on it, or under it, in font units of a font of 1000.
constexpr float MarkGap = 40;
/// The canonical combining classes of the marks that go under a letter, which lie between these.
constexpr int FirstBelowClass = 202;
constexpr int LastBelowClass = 222;
/// Below this the classes are of marks that a script puts in a place of its own, such as beside the letter.
constexpr int FirstPlacedClass = 200;

int CombiningClass(hb_codepoint_t character) {
    return hb_unicode_combining_class(hb_unicode_funcs_get_default(), character);
}

bool IsBelow(int combiningClass) {
    return combiningClass >= FirstBelowClass && combiningClass <= LastBelowClass;
}

char32_t CharacterAt(std::u16string_view text, size_t index) {
    const bool paired = U16_IS_LEAD(text[index]) && index + 1 < text.size() && U16_IS_TRAIL(text[index + 1]);
    return paired ? U16_GET_SUPPLEMENTARY(text[index], text[index + 1]) : text[index];
}

/// A mark by the font's word, or by its character's where the font forgets to say.
bool IsMark(hb_face_t* face, hb_codepoint_t glyph, char32_t character) {
    if (hb_ot_layout_get_glyph_class(face, glyph) == HB_OT_LAYOUT_GLYPH_CLASS_MARK) return true;
    const hb_unicode_general_category_t category =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

/// A glyph's ink where it is drawn, in font units from the start of the line.
struct InkBox {
    float left = 0, right = 0, bottom = 0, top = 0;

    InkBox(float pen, const hb_glyph_extents_t& ink, const hb_glyph_position_t& position)
        : left(pen + static_cast<float>(position.x_offset + ink.x_bearing)),
          right(left + static_cast<float>(ink.width)),
          bottom(static_cast<float>(position.y_offset + ink.y_bearing + ink.height)),
          top(static_cast<float>(position.y_offset + ink.y_bearing)) {}

    float Middle() const { return (left + right) / 2; }
};

/// A letter and the accents stacked on it so far: how far its ink reaches, in font units.
struct Stack {
    InkBox letter;
    float top = letter.top;
    float bottom = letter.bottom;
};

/// Places the accents on the letter that they belong to, each over or under it and the accents before it on the same
/// side. An accent that the font has no place for is set on the stack; the font would draw it beside the letter. One
/// that the font has placed stays there, unless it stands beside the letter, or lies deep in the letter or in an
/// accent before it (as when a font sets every accent at the letter's one anchor, or sets an accent for a small letter
/// on a capital): then it is moved onto the letter, or lifted (or lowered) clear. Marks that a script puts in a place
/// of their own, such as beside the letter, are left as the font sets them.
void StackLooseMarks(hb_font_t* font, std::span<const hb_glyph_info_t> infos, std::span<hb_glyph_position_t> positions,
                     std::u16string_view text, float unitsPerEm) {
    hb_face_t* face = hb_font_get_face(font);
    const float gap = MarkGap * unitsPerEm / 1000;
    std::optional<Stack> stack;
    // The last letter, whose ink is looked up only when an accent follows: for a font of many outlines, such as the
    // East Asian ones, that would mean reading them all.
    std::optional<std::pair<size_t, float>> letter;
    const auto inkOf = [&](size_t glyph, hb_glyph_extents_t& extents) {
        return hb_font_get_glyph_extents(font, infos[glyph].codepoint, &extents) && extents.width > 0;
    };
    float pen = 0;
    for (size_t i = 0; i < infos.size(); pen += static_cast<float>(positions[i].x_advance), ++i) {
        hb_glyph_position_t& position = positions[i];
        const char32_t character = CharacterAt(text, infos[i].cluster);
        if (!IsMark(face, infos[i].codepoint, character)) {
            stack.reset();
            letter = {i, pen};
            continue;
        }
        if (const auto base = std::exchange(letter, std::nullopt)) {
            hb_glyph_extents_t ink{};
            if (inkOf(base->first, ink)) stack = Stack{.letter = InkBox(base->second, ink, positions[base->first])};
        }
        hb_glyph_extents_t extents{};
        const bool drawn = inkOf(i, extents);
        if (!stack || !drawn) continue;
        const int combiningClass = CombiningClass(character);
        const bool below = IsBelow(combiningClass);
        const InkBox ink(pen, extents, position);
        // How far the accent must move up, or down if below, to clear what is on that side with the gap between.
        const float clearance = below ? stack->bottom - gap - ink.top : stack->top + gap - ink.bottom;
        const bool unplaced = position.x_offset == 0 && position.y_offset == 0 && extents.x_bearing >= 0;
        const bool stacked = combiningClass >= FirstPlacedClass;
        const bool beside = stacked && (ink.Middle() < stack->letter.left || ink.Middle() > stack->letter.right);
        const bool buried = stacked && (below ? -clearance : clearance) > 2 * gap;
        if (unplaced || beside) {
            position.x_offset += static_cast<hb_position_t>(std::lround(stack->letter.Middle() - ink.Middle()));
        }
        if (unplaced || buried) position.y_offset += static_cast<hb_position_t>(std::lround(clearance));
        const InkBox placed(pen, extents, position);
        if (below) {
            stack->bottom = std::min(stack->bottom, placed.bottom);
        } else {
            stack->top = std::max(stack->top, placed.top);
        }
    }
}

}  // namespace

struct FontFace::Shaper {
    Handle<hb_font_t, hb_font_destroy> font;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
    float unitsPerEm;
};

struct FontFace::Rasterizer {
    Rasterizer(const FontFile& file, int index) {
        stream.size = file.Size();
        stream.descriptor.pointer = const_cast<FontFile*>(&file);
        stream.read = &Read;
        FT_Open_Args source{};
        source.flags = FT_OPEN_STREAM;
        source.stream = &stream;
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        FT_Stroker newStroker = nullptr;
        const bool failed = FT_Init_FreeType(&newLibrary) != 0 || FT_Stroker_New(newLibrary, &newStroker) != 0 ||
                            FT_Open_Face(newLibrary, &source, index, &newFace) != 0;
        library.reset(newLibrary);
        face.reset(newFace);
        stroker.reset(newStroker);
        if (failed) throw std::runtime_error("A font's outlines can't be read.");
    }

    /// With no bytes wanted, only whether the place is in the file (0 if it is).
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* into, unsigned long count) {
        const auto& file = *static_cast<const FontFile*>(stream->descriptor.pointer);
        if (count == 0) return offset <= file.Size() ? 0 : 1;
        return file.Read(offset, reinterpret_cast<char*>(into), count);
    }

    /// A table of the face for the shaper, or null if it has none.
    static hb_blob_t* Table(hb_face_t*, hb_tag_t tag, void* rasterizer) {
        FT_Face face = static_cast<Rasterizer*>(rasterizer)->face.get();
        FT_ULong length = 0;
        if (tag == HB_TAG_NONE || FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0)
            return nullptr;
        auto* bytes = static_cast<FT_Byte*>(std::malloc(length));
        if (!bytes || FT_Load_Sfnt_Table(face, tag, 0, bytes, &length) != 0) {
            std::free(bytes);
            return nullptr;
        }
        return hb_blob_create(reinterpret_cast<const char*>(bytes), static_cast<unsigned>(length),
                              HB_MEMORY_MODE_WRITABLE, bytes, &std::free);
    }

    FT_StreamRec stream{};  ///< Outlives the face, which reads through it.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
};

FontFace::FontFace(std::shared_ptr<const FontFile> file, int index)
    : _file(std::move(file)), _rasterizer(std::make_unique<Rasterizer>(*_file, index)) {
    const Handle<hb_face_t, hb_face_destroy> face(
        hb_face_create_for_tables(&Rasterizer::Table, _rasterizer.get(), nullptr));
    if (hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("The file is not a font.");
    // Asked of the outlines' reader, since the shaper would read the whole table of pictures to tell.
    _colored = FT_HAS_COLOR(_rasterizer->face.get());
    _shaper = std::make_unique<Shaper>();
    _shaper->font.reset(hb_font_create(face.get()));
    _shaper->buffer.reset(hb_buffer_create());
    _shaper->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper->font.get(), character, &glyph);
}

std::vector<FaceGlyph> FontFace::Shape(std::u16string_view text, int start, int end, std::string_view languageCode,
                                       bool rightToLeft) const {
    hb_buffer_t* buffer = _shaper->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), start,
                        end - start);
    // Each accent keeps its own character, so that it can be told whether it goes over or under its letter.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(languageCode.data(), static_cast<int>(languageCode.size())));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper->font.get(), buffer, Features.data(), Features.size());
    unsigned int count = 0;
    const hb_glyph_info_t* shapedInfos = hb_buffer_get_glyph_infos(buffer, &count);
    if (!rightToLeft) {
        StackLooseMarks(_shaper->font.get(), {shapedInfos, count},
                        {hb_buffer_get_glyph_positions(buffer, nullptr), count}, text, _shaper->unitsPerEm);
    }
    // The shaper gives right-to-left glyphs from left to right; lines are broken and reordered in the text's order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    std::vector<FaceGlyph> glyphs(hb_buffer_get_length(buffer));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .cluster = static_cast<int>(infos[i].cluster),
                     .advance = static_cast<float>(positions[i].x_advance) / _shaper->unitsPerEm,
                     .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / _shaper->unitsPerEm};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, float pixelSize, float spread) {
    FT_Face face = _rasterizer->face.get();
    if (_colored) return RasterizePicture(face, glyph, pixelSize);
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const GlyphHandle fill = Render(face->glyph, nullptr);
    if (!fill) return {};
    GlyphHandle rim;
    if (spread > 0) {
        FT_Stroker stroker = _rasterizer->stroker.get();
        FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        rim = Render(face->glyph, stroker);
    }

    const FT_BitmapGlyphRec& outer = AsBitmap(rim ? rim : fill);
    GlyphBitmap bitmap{.left = outer.left,
                       .top = outer.top,
                       .width = static_cast<int>(outer.bitmap.width),
                       .height = static_cast<int>(outer.bitmap.rows)};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    Overlay(bitmap, AsBitmap(fill));
    if (rim && !bitmap.coverage.empty()) {
        const std::vector<uint8_t> filled = bitmap.coverage;
        Overlay(bitmap, outer);
        // A little short of the stroke, whose own edge is smooth.
        ClosePinholes(bitmap, filled, std::max(FloorToInt(spread - 0.5f), 0));
    }
    return bitmap;
}

}  // namespace Engine
