#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/Term.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/AutoSize.h"

namespace Engine {

struct ShapedText;
struct TextBox;
struct TextLayout;

/// Rich text (see RichText.h) that wraps and then shrinks to fit its object's rectangle; a side of 0 sets no limit.
/// With `ellipsis`, a text that does not fit at 20 units, the smallest that reads well, is not shrunk further but cut
/// short, and ends in an ellipsis.
/// Nothing is laid out until the label is drawn or measured, nor again until it changes.
class Label : public Graphic, public ContentSized {
public:
    Label();
    ~Label() override;

    /// With its tags.
    const std::string& Text() const { return _term.IsEmpty() ? _text : _term.Translate(); }
    /// What a reader sees.
    std::string PlainText() const;
    /// Replaces the term too. Pass whatever a player wrote through LiteralText first.
    void SetText(std::string text);
    /// Shows a term, with or without "Strings/", in whichever language is current from then on.
    void SetTerm(std::string key) { _term = {std::move(key)}; }

    Font GetFont() const { return _font; }
    void SetFont(Font font) { _font = font; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return _align; }
    void SetAlignment(Alignment alignment) { _align = alignment; }
    /// In font sizes; 0 for none.
    void SetOutline(float width) { _outline = width; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    void SetEllipsis(bool cuts) { _ellipsis = cuts; }

    int LetterCount() const;
    /// Shows only so many letters, or all for -1. The rest keep their places.
    void SetVisibleLetters(int count) { _visibleLetters = count; }

    /// The size that the lines take up, and the font size that they were shrunk to.
    Vec2 TextSize() const;
    float FittedFontSize() const;
    /// The text leaves the rectangle even at its smallest size, or a word had to be cut in two; after any ellipsis.
    bool Overflows() const;
    /// Some character is in none of the fonts.
    bool LacksGlyphs() const;
    /// Where the next letter would go, as a line as high as the text, in the object's coordinates.
    Rect CaretRect() const;
    /// How often the text has been shaped or broken into lines.
    int RebuildCount() const;

    float ContentLength(Axis axis) const override;
    bool CanShrink() const override { return true; }
    void Check() const override;

protected:
    void Draw(Painter& painter, const Affine& toWorld, const Brush& brush) override;
    Rect Bounds() const override;

private:
    struct Cache;

    Cache& Shaped() const;
    ShapedText ShapeText(std::string_view markup) const;
    /// What is drawn of a text that does not fit even at the smallest size: a name set apart in it (U+2068 ... U+2069)
    /// is cut short first, so that the sentence around it stays whole; then the text's end.
    ShapedText CutShort(const TextBox& box) const;
    const TextLayout& LaidOut() const;
    /// The text as it is shaped, or cut short.
    const ShapedText& Drawn() const;
    float MinFontSize() const;
    TextBox BoxOf(Vec2 size) const;

    std::string _text;
    Term _term;
    Font _font = Font::Body;
    float _fontSize = 28;
    float _minFontSize = 0;  ///< 0 stands for a share of the font size.
    Alignment _align = Alignment::Center;
    bool _wrap = true;
    bool _upperCase = false;
    bool _ellipsis = false;
    float _lineHeight = 1.2f;
    float _outline = 0.12f;
    float _shadow = 0;  ///< How far a copy in the outline's colour drops, in font sizes.
    Color _outlineColor = Color::Hex(0x2b1832);
    int _visibleLetters = -1;
    mutable std::unique_ptr<Cache> _cache;

    REFLECT(Label, Graphic, _text, _term, _font, _fontSize, _minFontSize, _align, _wrap, _upperCase, _ellipsis,
            _lineHeight, _outline, _shadow, _outlineColor, _visibleLetters, SetText);
};

}  // namespace Engine
