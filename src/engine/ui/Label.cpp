/*
 * Turns a label's markup into glyphs and a fitted layout, each made on demand and kept until
 * something it depends on changes. Control passes from Draw or a query through LaidOut to Shaped,
 * which shapes again when the text, font, size, capitals, ellipsis setting or language differ, and
 * then to Cache::In, which breaks lines again when the box differs. Setters therefore only change
 * fields. The references handed out point into the cache and hold until it is next rebuilt.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/text/Localization.h"
#include "engine/text/TextPainter.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

// Used when _minFontSize is 0: a font size of 28 may then shrink to 16.8.
constexpr float DefaultMinShare = 0.6f;
/// A label that may cut its text short shrinks it no further than this, the least that reads well on a phone, and
/// cuts it instead.
constexpr float SmallestFontSize = 20;
constexpr std::string_view Ellipsis = "\u2026";
/// A layout, and the box that it was made for.
struct BoxedLayout {
    // Empty until the first layout, so that the first comparison with a box fails and builds one.
    std::optional<TextBox> box;
    TextLayout layout;
    std::optional<ShapedText> cut;  ///< What is drawn instead of the text when it had to be cut short.
};

}  // namespace

// Shaping is kept apart from line breaking because a resize needs only the latter. Wrapping, line
// height, alignment and least size travel in the box, so a change in them rebuilds the layout
// alone.
struct Label::Cache {
    /// `cut`, if given, makes what is drawn instead of a text that does not fit.
    const TextLayout& In(BoxedLayout& kept, const TextBox& box,
                         const std::function<ShapedText(const TextBox&)>& cut = {}) {
        if (kept.box != box) {
            // Also drops the previous cut, since a text that overflowed one box may fit the next.
            kept = {box, LayOutText(shaped, box)};
            if (cut && kept.layout.overflows) {
                kept.cut = cut(box);
                kept.layout = LayOutText(*kept.cut, box);
            }
            ++rebuilds;
        }
        return kept.layout;
    }

    std::string text;
    std::tuple<Font, float, bool, bool, const Language*> settings{};
    ShapedText shaped;
    ShapedText ellipsis;  ///< Only for a label that may cut its text short.
    BoxedLayout shown;
    std::array<BoxedLayout, 2> measured;  ///< By axis.
    int rebuilds = 0;
};

REGISTER_COMPONENT(Label);

// Defaulted here, where Cache is complete, because a unique_ptr cannot destroy a type that is only
// declared.
Label::Label() = default;
Label::~Label() = default;

std::string Label::PlainText() const {
    std::string plain = StripTags(Text());
    return _upperCase ? UpperCased(plain, Localization::CurrentLanguage().code) : plain;
}

void Label::SetText(std::string text) {
    _text = std::move(text);
    // Text() prefers the term, which would otherwise hide the new text.
    _term = {};
}

void Label::SetFontSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::invalid_argument("A font size must be above 0");
    _fontSize = size;
}

int Label::LetterCount() const {
    return CountLetters(PlainText());
}
Vec2 Label::TextSize() const {
    return LaidOut().size;
}
float Label::FittedFontSize() const {
    return LaidOut().fontSize;
}
bool Label::Overflows() const {
    return LaidOut().overflows;
}
bool Label::LacksGlyphs() const {
    return Shaped().shaped.missingGlyphs > 0;
}
// Shaping and layout count separately, so the first draw of a text gives 2; cutting it short adds
// nothing.
int Label::RebuildCount() const {
    return _cache ? _cache->rebuilds : 0;
}

Rect Label::CaretRect() const {
    const TextLayout& layout = LaidOut();
    const float line = layout.fontSize * _lineHeight;
    Vec2 middle = layout.origin + Vec2(0, line / 2);
    if (layout.pens.empty()) {
        // Without letters there is no line to stand on. At an alignment of 0.5 this takes off the
        // half line added above, and the caret is centred on the origin.
        middle.y -= line * PointOf(_align).y;
    } else {
        // After the last letter, which in a right-to-left word is its left end.
        const ShapedGlyph& last = Drawn().glyphs.back();
        // An odd level runs right to left, where the pen already stands at the end of the word.
        // Advances are in font sizes.
        middle.x = layout.pens.back().x + (last.level % 2 == 0 ? last.advance * layout.fontSize : 0);
    }
    return Rect::Around(Owner()->LocalRect().min + middle, {0, layout.fontSize});
}

float Label::ContentLength(Axis axis) const {
    Cache& cache = Shaped();
    // Width is measured without limits, height at the object's present width. Each axis has its
    // own slot, so that asking for both in turn does not evict either. No cut is passed: the whole
    // text is measured.
    return cache.In(cache.measured[axis], BoxOf({axis == AxisX ? 0 : Owner()->Size().x, 0})).size[axis];
}

void Label::Check() const {
    Require(_fontSize > 0, "a label's fontSize must be above 0");
    Require(_minFontSize <= _fontSize, "a label's minFontSize cannot be above its fontSize");
    Require(_outline >= 0 && _outline <= 0.5f, "a label's outline is a share of its font size, such as 0.12");
}

void Label::Draw(Painter& painter, const Affine& toWorld, const Brush& brush) {
    if (Text().empty()) return;
    const TextLayout& layout = LaidOut();
    const TextLook look{.brush = brush,
                        .outline = _outline,
                        .shadow = _shadow,
                        .outlineColor = _outlineColor,
                        .visibleLetters = _visibleLetters};
    PaintText(painter, toWorld * Affine{.origin = Owner()->LocalRect().min}, Drawn(), layout, look);
}

Rect Label::Bounds() const {
    const TextLayout& layout = LaidOut();
    const Vec2 corner = Owner()->LocalRect().min + layout.origin;
    return {corner, corner + layout.size};
}

Label::Cache& Label::Shaped() const {
    if (!_cache) _cache = std::make_unique<Cache>();
    const Language& language = Localization::CurrentLanguage();
    // Colours, outline, shadow and visible letters are left out because they matter only to
    // PaintText.
    const std::tuple settings(_font, _fontSize, _upperCase, _ellipsis, &language);
    const std::string& text = Text();
    if (_cache->settings == settings && _cache->text == text) return *_cache;

    *_cache = {.text = text, .settings = settings, .shaped = ShapeText(text), .rebuilds = _cache->rebuilds + 1};
    if (_ellipsis) {
        _cache->ellipsis = Runtime::Get<Typesetter>().Shape(ParseRichText(Ellipsis, 1), _font, language.code);
    }
    return *_cache;
}

ShapedText Label::ShapeText(std::string_view markup) const {
    const Language& language = Localization::CurrentLanguage();
    std::vector<TextSpan> spans = ParseRichText(markup, _fontSize);
    if (_upperCase) {
        // Done after parsing, so that the tags keep their case.
        for (TextSpan& span : spans) span.text = UpperCased(span.text, language.code);
    }
    return Runtime::Get<Typesetter>().Shape(spans, _font, language.code);
}

ShapedText Label::CutShort(const TextBox& box) const {
    // Runs inside Cache::In, when Shaped has already filled in the text, its glyphs and the
    // ellipsis.
    const Cache& cache = *_cache;
    const auto shape = [this](std::string_view markup) { return ShapeText(markup); };
    if (const auto shortened = ShortenSetApart(cache.text, box, shape)) return shape(*shortened);
    return CutToFit(cache.shaped, cache.ellipsis, box);
}

const TextLayout& Label::LaidOut() const {
    Cache& cache = Shaped();
    const auto cut = [this](const TextBox& box) { return CutShort(box); };
    return cache.In(cache.shown, BoxOf(Owner()->Size()),
                    _ellipsis ? std::function<ShapedText(const TextBox&)>(cut) : nullptr);
}

const ShapedText& Label::Drawn() const {
    // Fills the cache and settles whether there is a cut, which the next line reads.
    LaidOut();
    return _cache->shown.cut ? *_cache->shown.cut : _cache->shaped;
}

float Label::MinFontSize() const {
    const float least = _minFontSize > 0 ? _minFontSize : _fontSize * DefaultMinShare;
    // With an ellipsis, a size of 28 gives max(16.8, 20) = 20. A size of 16 gives 16, as the floor
    // cannot exceed the font size, and such a text is cut without being shrunk.
    return _ellipsis ? std::min(_fontSize, std::max(least, SmallestFontSize)) : least;
}

TextBox Label::BoxOf(Vec2 size) const {
    return {.size = size,
            .fontSize = _fontSize,
            .minFontSize = MinFontSize(),
            .lineHeight = _lineHeight,
            .alignment = PointOf(_align),
            .wrap = _wrap};
}

}  // namespace Engine
