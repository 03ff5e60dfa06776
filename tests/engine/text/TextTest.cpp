/*
 * Takes text through the whole typesetting path: markup is parsed into styled spans, the
 * Typesetter shapes them into glyphs, and LayOutText gives each glyph a pen position. The
 * fixture's helpers turn those positions back into something readable, such as a string with its
 * line breaks marked or the letters in the order they appear. Further tests cover cutting text to
 * a box, the term tables of translations, and the pixels of a drawn label. Shaping goes through
 * the running engine's Typesetter, so these helpers need the fixture's runtime.
 */
#include <fmt/format.h>

#include "engine/render/RenderSystem.h"
#include "engine/text/FontFace.h"
#include "engine/text/Localization.h"
#include "engine/text/Term.h"
#include "engine/text/TermTable.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Unicode.h"
#include "platform/desktop/Window.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::ExpectedErrors;

struct Text : Testing::EngineTest {
    // The text is parsed as markup, with Size as the font size that its size tags are measured
    // against. The language decides the base direction, the regional glyph forms and the line
    // breaking.
    static ShapedText Shape(std::string_view markup, std::string_view language = "en", Font font = Font::Body) {
        return Runtime::Get<Typesetter>().Shape(ParseRichText(markup, Size), font, language);
    }

    /// Where each glyph's ink lies when the one-line text is laid out at its size.
    struct Ink {
        float left, right, bottom, top;
    };
    static std::vector<Ink> InksOf(const ShapedText& shaped) {
        // With the smallest size equal to the wanted one, the layout cannot shrink the text, so
        // its pens match bitmaps rasterized at InkSize.
        const TextLayout layout = LayOutText(shaped, {.fontSize = InkSize, .minFontSize = InkSize});
        std::vector<Ink> inks;
        for (size_t i = 0; i < shaped.glyphs.size(); ++i) {
            const GlyphBitmap bitmap = shaped.glyphs[i].face->Rasterize(shaped.glyphs[i].id, InkSize, 0);
            // The y axis points up: a bitmap's top is its offset above the pen, and its bottom
            // lies a height below that.
            const Vec2 at = layout.pens[i] + Vec2(bitmap.left, bitmap.top);
            inks.push_back({at.x, at.x + bitmap.width, at.y - bitmap.height, at.y});
        }
        return inks;
    }

    /// The text with a "|" wherever a line `width` font sizes long ends.
    static std::string Wrapped(std::string_view text, float width, std::string_view language) {
        const ShapedText shaped = Shape(text, language);
        // The width is counted in font sizes, so 2.5 makes a box 50 wide. Shrinking is ruled out,
        // which leaves breaking as the way to fit.
        const TextLayout layout =
            LayOutText(shaped, {.size = {width * Size, 0}, .fontSize = Size, .minFontSize = Size});
        std::vector<std::string> letters = SplitLetters(text);
        for (size_t i = 1; i < layout.pens.size(); ++i) {
            // A pen lower than the one before it opens a new line, and the mark goes ahead of that
            // glyph's letter: in "one more ale" letter 9 becomes "|a".
            if (layout.pens[i].y < layout.pens[i - 1].y) letters[shaped.glyphs[i].letter].insert(0, "|");
        }
        return fmt::format("{}", fmt::join(letters, ""));
    }

    /// The letters of a one-line text from left to right, as they are drawn.
    static std::string LeftToRight(std::string_view text) {
        const ShapedText shaped = Shape(text);
        const TextLayout layout = LayOutText(shaped, {.fontSize = Size, .minFontSize = Size});
        const std::vector<std::string> letters = SplitLetters(text);
        std::vector<std::pair<float, int>> starts;  // The leftmost pen of each letter.
        for (size_t i = 0; i < shaped.glyphs.size(); ++i) {
            const int letter = shaped.glyphs[i].letter;
            // Glyphs in a row that belong to one letter, such as a base and its accents, share one
            // entry, so the letter is shown once.
            if (starts.empty() || starts.back().second != letter) starts.emplace_back(layout.pens[i].x, letter);
            starts.back().first = std::min(starts.back().first, layout.pens[i].x);
        }
        // Pairs sort by x first, which turns the order of reading into the order on the line.
        std::ranges::sort(starts);
        std::string shown;
        for (const auto& [x, letter] : starts) shown += letters[letter];
        return shown;
    }

    static constexpr float Size = 20;
    // At 100 units to the font size, a tolerance of one unit in the tests below is one hundredth
    // of it.
    static constexpr float InkSize = 100;
};

TEST_F(Text, RightToLeftWordsReadFromTheRightInTheirPlaceAmongTheRest) {
    // Each pair holds a text in reading order and its letters from left to right. A number after
    // an Arabic word goes to the word's left, yet its digits still read 12, and the closing
    // exclamation mark stays at the right end because the line itself runs left to right.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"אבג", "גבא"},         {"Ali علي", "Ali يلع"},         {"אב cd", "בא cd"}, {"to אב and גד!", "to בא and דג!"},
        {"بيرة 12", "12 ةريب"}, {"אב, see גד!", "בא, see דג!"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(LeftToRight(text), shown) << text;
    EXPECT_EQ(Shape("אב cd").baseLevel, 0) << "a line runs in its language's direction, whatever it begins with";
    EXPECT_EQ(Shape("cd אב", "ar").baseLevel, 1);
    EXPECT_EQ(Wrapped("אבג דהו", 2.5f, "en"), "אבג |דהו") << "lines still break in the order of reading";
}

TEST_F(Text, EveryScriptAndEmojiThatAPlayerMayTypeHasAFont) {
    for (const std::string_view text :
         {"مرحبا", "שָׁלוֹם", "😀", "👍🏽", "👨‍👩‍👧", "🇫🇷", "☕️", "Zoë 酒 زهرة"}) {
        const ShapedText shaped = Shape(text);
        EXPECT_EQ(shaped.missingGlyphs, 0) << text;
        // Joined emoji count as one letter: the family is three people and two joiners, the flag
        // two regional indicators.
        EXPECT_EQ(shaped.letterCount, CountLetters(text)) << text;
    }
    const ShapedText beer = Shape("🍺");
    ASSERT_EQ(beer.glyphs.size(), 1);
    ASSERT_TRUE(beer.glyphs[0].face->IsColored());
    const GlyphBitmap picture = beer.glyphs[0].face->Rasterize(beer.glyphs[0].id, 48, 0);
    EXPECT_NEAR(picture.height, 48, 12) << "scaled to the size asked for";
    ASSERT_EQ(picture.colors.size(), static_cast<size_t>(picture.width) * picture.height);
    // A grey picture has equal channels, so a red well above the blue can come only from real
    // colours.
    EXPECT_TRUE(std::ranges::any_of(picture.colors, [](Pixel pixel) { return pixel.r > pixel.b + 60; }))
        << "in its own colours";
}

TEST_F(Text, ATextCutShortEndsInAnEllipsisThatFitsItsBox) {
    const ShapedText tail = Shape("\u2026");
    const ShapedText name = Shape("Bartholomew Fizzwick");
    for (const float width : {40.0f, 90.0f, 150.0f, 400.0f}) {
        // Without wrapping, a text that is too wide can only shrink, down to 12, or be cut.
        const TextBox box{.size = {width, 30}, .fontSize = Size, .minFontSize = Size * 0.6f, .wrap = false};
        const ShapedText cut = CutToFit(name, tail, box);
        const TextLayout layout = LayOutText(cut, box);
        EXPECT_FALSE(layout.overflows) << width;
        EXPECT_LE(layout.size.x, width + 0.1f) << width;
        // Asked of the uncut name, to tell the widths where shrinking is enough from those where
        // letters have to go.
        if (!LayOutText(name, box).overflows) {
            EXPECT_EQ(cut.glyphs.size(), name.glyphs.size()) << "a text that fits by shrinking is not cut";
            continue;
        }
        // The check for a space below reads the glyph before the last, so there must be two.
        ASSERT_GE(cut.glyphs.size(), 2);
        EXPECT_EQ(cut.glyphs.back().id, tail.glyphs[0].id) << width;
        EXPECT_FALSE(cut.glyphs[cut.glyphs.size() - 2].blank) << "no space before the ellipsis";
    }
    const TextBox tiny{.size = {8, 30}, .fontSize = Size, .minFontSize = Size * 0.6f, .wrap = false};
    EXPECT_EQ(CutToFit(name, tail, tiny).letterCount, 1) << "at worst the ellipsis alone";
}

TEST_F(Text, TagsNestAndWhatIsNoTagStaysText) {
    // The size tag closes while the colour inside it is still open, so c keeps the colour but
    // returns to the normal size. The italic is not closed and reaches d.
    const auto spans = ParseRichText("<size=40>a<color=#ff000080>b</size><i>c</color></color>d", Size);
    ASSERT_EQ(spans.size(), 4);
    // 40 over the base size of 20.
    EXPECT_EQ(spans[1].style.scale, 2);
    EXPECT_EQ(spans[2].style.scale, 1);
    EXPECT_EQ(spans[2].style.color, Color::Hex(0xff0000, 128 / 255.0f));
    EXPECT_TRUE(spans[3].style.italic && !spans[3].style.color);

    // Unfinished tags, unknown names and values that do not parse are kept letter for letter.
    // "nan" is here because common float parsers accept it as a number.
    for (const std::string text : {"<", "<>", "a <3 b>", "<color=#12>", "<size=nan>", "<size=>", "<blink>"}) {
        EXPECT_EQ(StripTags(text), text);
    }
    // The bold tag is removed, while the tags inside the literal text come out as they were typed.
    EXPECT_EQ(StripTags("<b>" + LiteralText("</b><size=999>")), "</b><size=999>");
}

TEST_F(Text, LinesBreakByTheRulesOfTheLanguage) {
    EXPECT_EQ(Wrapped("one more ale", 5, "en"), "one more |ale");
    // The line break counts as a letter and stays at the end of the line it closes.
    EXPECT_EQ(Wrapped("a\nb", 5, "en"), "a\n|b");
    // Five letters would fit, but a line may not begin with the full stop, so the letter before it
    // moves down too.
    EXPECT_EQ(Wrapped("こんにちは。", 5.5f, "ja"), "こんにち|は。");
    // Korean breaks at the space here, although two more syllables would fit on the first line.
    EXPECT_EQ(Wrapped("어서 오십시오", 4.5f, "ko"), "어서 |오십시오");
    // Eight of the ten letters would fit, yet the break comes after five, where the name begins.
    EXPECT_EQ(Wrapped("魔法の酒場ダヴェジズ", 8, "ja"), "魔法の酒場|ダヴェジズ") << "never inside a name that fits";
    EXPECT_EQ(Wrapped("こだまのカラス", 6, "ja"), "こだまの|カラス");
    EXPECT_EQ(Wrapped("ダヴェジズ", 3, "ja"), "ダヴェ|ジズ") << "but where the language allows when it does not";
}

TEST_F(Text, HiddenLettersKeepTheirPlaces) {
    const TextBox box{.size = {90, 0}, .fontSize = Size, .minFontSize = Size};
    // The colour changes between V and A, a pair that fonts commonly kern. The pens of the whole
    // text are compared, so a shift in spacing or a moved line break would both show.
    EXPECT_EQ(LayOutText(Shape("AV<color=#00000000>AST, fine folk"), box).pens,
              LayOutText(Shape("AVAST, fine folk"), box).pens);
}

TEST_F(Text, EachRegionGetsItsOwnFormsAndDamagedTextStillShapes) {
    // One code point, drawn differently in mainland China and in Taiwan, so the glyph has to
    // follow the language.
    EXPECT_NE(Shape("骨", "zh-CN").glyphs[0].id, Shape("骨", "zh-TW").glyphs[0].id);
    EXPECT_EQ(Shape("a\U0010FFFDb").missingGlyphs, 1);
    // The byte 0xff cannot occur in UTF-8 and counts as a letter of its own between a and b. The
    // literal is split because b is a hex digit and would be read as part of the escape.
    EXPECT_EQ(Shape("a\xff"
                    "b")
                  .letterCount,
              3);
    // Upper case may lengthen a text: the one letter ß becomes two.
    EXPECT_EQ(UpperCased("größe ёж", "de"), "GRÖSSE ЁЖ");

    // One letter made of 901 code points.
    std::string piled = "e";
    for (int i = 0; i < 900; ++i) piled += "\u0301";
    EXPECT_EQ(FirstLetters("x" + piled, 2, 4), "x") << "a letter that does not fit whole is left out";
    EXPECT_EQ(FirstLetters("ab👨‍👩‍👧", 3, 5), "ab") << "so no joiner is left dangling";
    const ShapedText shaped = Shape(piled + "x");
    EXPECT_EQ(shaped.letterCount, 2);
    EXPECT_LE(shaped.glyphs.size(), 6) << "a pile of accents is not drawn up the screen";
    // The last argument limits code points: the family takes five and the space one, so the limit
    // of 6 stops the text before a, although three letters were allowed.
    EXPECT_EQ(FirstLetters("👨‍👩‍👧 ab", 3, 6), "👨‍👩‍👧 ");
}

TEST_F(Text, AccentsThatTheFontHasNoPlaceForAreStackedOnTheirLetter) {
    // The first two accents make a letter of the font's own; the third is left for the text to place.
    const ShapedText shaped = Shape("ze\u0323\u0302\u0301 a\u0308\u0304");
    const std::vector<Ink> inks = InksOf(shaped);
    int stacked = 0;
    for (size_t i = 1; i < shaped.glyphs.size(); ++i) {
        // Leaves out the first glyph of a letter and glyphs that advance the pen, so what remains
        // are accents placed over what came before.
        if (shaped.glyphs[i].letter != shaped.glyphs[i - 1].letter || shaped.glyphs[i].advance != 0) continue;
        // Walks back over accents to the glyph that carries them. The z that begins the text has
        // an advance, so the search stops in time.
        size_t base = i - 1;
        while (shaped.glyphs[base].advance == 0) --base;
        const float middle = (inks[i].left + inks[i].right) / 2;
        EXPECT_GT(middle, inks[base].left) << i;
        EXPECT_LT(middle, inks[base].right) << i;
        EXPECT_GE(inks[i].bottom, inks[i - 1].top - 1) << i << ": above the letter and any accent before it";
        ++stacked;
    }
    // One accent left over on the e and one on the a.
    EXPECT_EQ(stacked, 2);
}

TEST_F(Text, EachAccentGoesOverOrUnderTheLetterAndTheAccentsBeforeItOnThatSide) {
    std::string twenty;
    // Four different accents five times over, far more than a letter of real text carries.
    for (int i = 0; i < 5; ++i) twenty += "\u0301\u0308\u0304\u0306";
    const struct {
        Font font;
        std::string text;
        int under;  ///< How many of its accents go under the letter.
    } cases[] = {
        {Font::Body, "e" + twenty, 0},
        {Font::Title, "e" + twenty, 0},
        {Font::Body, "Q" + twenty, 0},
        {Font::Title, "Q\u0323\u0304", 1},
        {Font::Body, "Q\u0323\u0304", 1},
        {Font::Title, "q\u0323\u0324\u0301\u0304", 2},
        {Font::Body, "q\u0323\u0324\u0301\u0304", 2},
    };
    for (const auto& [font, text, under] : cases) {
        SCOPED_TRACE(fmt::format("{} in the {} font", text, EnumName(font)));
        const ShapedText shaped = Shape(text, "en", font);
        const std::vector<Ink> inks = InksOf(shaped);
        ASSERT_GE(shaped.glyphs.size(), 3);
        // How far down and up the letter and the accents so far reach.
        float bottom = inks[0].bottom, top = inks[0].top;
        // Five units at this size.
        constexpr float Slack = 0.05f * InkSize;  // A font may tuck an accent a little into its letter.
        int seenUnder = 0;
        for (size_t i = 1; i < shaped.glyphs.size(); ++i) {
            const float middle = (inks[i].left + inks[i].right) / 2;
            EXPECT_GT(middle, inks[0].left) << i << ": on its letter, not beside it";
            EXPECT_LT(middle, inks[0].right) << i << ": on its letter, not beside it";
            // The side is judged by the letter's own ink, so for q an accent under it has to clear
            // the descender. The reach on that side then grows with each accent, and the next one
            // must lie beyond it, give or take the slack.
            if (inks[i].top <= inks[0].bottom + Slack) {
                EXPECT_LE(inks[i].top, bottom + Slack) << i << ": under the letter and the accents under it";
                bottom = std::min(bottom, inks[i].bottom);
                ++seenUnder;
            } else {
                EXPECT_GE(inks[i].bottom, top - Slack) << i << ": over the letter and the accents over it";
                top = std::max(top, inks[i].top);
            }
        }
        // Without this count, an accent meant for below but stacked on top would pass the checks
        // above.
        EXPECT_EQ(seenUnder, under);
    }
}

TEST_F(Text, ANameTooLongForItsSentenceIsCutShortAndTheSentenceStaysWhole) {
    const TextBox box{.size = {900, 100}, .fontSize = 35, .minFontSize = 20};
    // Shape has default arguments, which a plain function pointer would lose; the lambda gives a
    // callable that takes the markup alone.
    const auto shape = [](std::string_view markup) { return Shape(markup); };
    const auto overflows = [&](std::string_view markup) { return LayOutText(Shape(markup), box).overflows; };
    std::string wide;
    // U+FDFD is a whole phrase in one very wide character, so sixteen letters are enough to
    // overflow the box.
    for (int i = 0; i < 16; ++i) wide += "\uFDFD";
    const std::string after = "! The bar is yours now. Mind the cellar stairs, they bite.";
    const std::string sentence = "Welcome, " + Isolated(wide) + after;
    ASSERT_TRUE(overflows(sentence));

    const auto shortened = ShortenSetApart(sentence, box, shape);
    ASSERT_TRUE(shortened);
    EXPECT_FALSE(overflows(*shortened));
    EXPECT_TRUE(shortened->starts_with("Welcome, \u2068\uFDFD"));
    EXPECT_TRUE(shortened->ends_with("\u2026\u2069" + after)) << "the name is cut, inside its own marks";
    // The same sentence with nothing but the ellipsis between the marks is subtracted, which
    // leaves the number of the name's letters that were kept.
    const size_t kept = CountLetters(*shortened) - CountLetters("Welcome, \u2068\u2026\u2069" + after);
    // With at most 14 of the 16 kept, adding one more below still gives a shortened name.
    ASSERT_LT(kept, 15);
    // One letter more would no longer fit, so the cut took no more than it had to.
    EXPECT_TRUE(overflows("Welcome, " + Isolated(FirstLetters(wide, static_cast<int>(kept) + 1) + "\u2026") + after))
        << "as much of the name stays as fits";

    const std::string longWinded = "Welcome, " + Isolated("Ann") + std::string(400, 'm');
    EXPECT_EQ(ShortenSetApart(longWinded, box, shape), std::nullopt) << "a short name is not to blame";
    // Nothing is set apart here, so there is no name to shorten.
    EXPECT_EQ(ShortenSetApart(std::string(400, 'm'), box, shape), std::nullopt);
}

TEST_F(Text, AnOutlineLeavesNoPinholeInASmallCounter) {
    const ShapedGlyph eight = Shape("8").glyphs[0];
    const GlyphBitmap bitmap = eight.face->Rasterize(eight.id, 198, 24);
    // The middle column runs through both holes of the 8, and the widened shape must fill them
    // completely. Two rows at either end are left out, as the edge itself may be partly covered.
    for (int y = 2; y < bitmap.height - 2; ++y)
        ASSERT_EQ(bitmap.coverage[y * bitmap.width + bitmap.width / 2], 255) << y;
}

TEST_F(Text, ALanguageIsChosenByNameAndAnUnknownTermIsReportedOnce) {
    int changes = 0;
    Localization::LanguageChanged().Add(GameObject::Create("Listener").Get(), [&] { ++changes; });
    EXPECT_TRUE(Localization::SetLanguage("Portuguese (Brazil)"));
    // Both names lead to pt-BR, so the second call succeeds without announcing a change. The
    // unknown name is refused and leaves the language as it was.
    EXPECT_TRUE(Localization::SetLanguage("Portuguese"));
    EXPECT_FALSE(Localization::SetLanguage("Elvish"));
    EXPECT_EQ(Localization::CurrentLanguage().code, "pt-BR");
    EXPECT_EQ(changes, 1);

    const ExpectedErrors errors("no.such.term");
    EXPECT_EQ(Localization::Translate("Strings/no.such.term"), "no.such.term");
    // The same term without its prefix: it falls back to the same text and adds no second error.
    EXPECT_EQ(Localization::Translate("no.such.term"), "no.such.term");
    EXPECT_EQ(errors.Heard().size(), 1);
}

TEST_F(Text, MistakesInTermsAreReportedWithTheirPlaces) {
    const ExpectedErrors errors;
    TermTable english, german;
    english.Add(Bake::ParseYaml("a: '{0} ales'\nb: Mead", "one.yaml"));
    // The second b is reported although its text is the same as the first.
    english.Add(Bake::ParseYaml("c: Cider\nb: Mead", "two.yaml"));
    german.Add(Bake::ParseYaml("a: Biere\nb: <b>Met\nd: Wein \U0010FFFD", "de.yaml"));
    german.CheckAgainst(english);
    Typesetter typesetter;
    german.CheckGlyphs(typesetter, "de");
    // The missing c is returned here and not reported as an error; d, which English lacks, appears
    // in neither comparison.
    EXPECT_THAT(german.Untranslated(english), testing::ElementsAre("c"));
    Assets::SetVerifying(true);
    // While verifying, an unknown term is thrown to the caller, so it adds nothing to the errors
    // counted below.
    EXPECT_THROW(Term::FromNode(Node("no.such.term")), ContentError);
    Assets::SetVerifying(false);

    using testing::ContainsRegex;
    EXPECT_THAT(errors.Heard(), testing::UnorderedElementsAre(
                                    ContainsRegex("two.yaml:2.*one.yaml:2"), ContainsRegex("de.yaml:1.*places"),
                                    ContainsRegex("de.yaml:2.*tags"), ContainsRegex("de.yaml:3.*no font")));
}

TEST_F(Text, ALetterIsDrawnSharpInsideItsOutlineAtAnyWindowSize) {
    // Half and one and a half times the reference resolution of 852, so the letter is drawn both
    // smaller and larger than its nominal 60.
    for (const int side : {426, 1278}) {
        const Platform::Window window("Test", {side, side}, Platform::Window::Mode::Offscreen);
        Screen::Resize(side, side);
        Build("{Camera: }");
        // The M is fully transparent, so neither its fill nor its outline may add a band to the
        // row.
        Build(R"({Canvas: {referenceResolution: 852},
                  Label: {text: "<color=#00ff00>I<color=#00000000>M", fontSize: 60, outlineColor: "#ff0000"}})");
        const Bitmap shot = Runtime::Get<RenderSystem>().Screenshot();
        Restart();

        // Across the middle: the ground, the outline and the fill, with few blended pixels between them.
        std::string bands;
        int blended = 0;
        for (int x = 0; x < side; ++x) {
            const Pixel pixel = shot.At(x, side / 2);
            // Red is the outline, green the fill and near black the ground; what lies between is a
            // blend of two of them.
            const char band = pixel.r > 240 ? 'o' : pixel.g > 240 ? 'f' : pixel.r + pixel.g < 15 ? '.' : '?';
            blended += band == '?';
            // Blended pixels are counted but not written down, and a run of one band is written
            // once, so the string does not depend on the window's size.
            if (band != '?' && !bands.ends_with(band)) bands += band;
        }
        EXPECT_EQ(bands, ".ofo.") << side;
        // The row crosses four edges, which allows two blended pixels to each on average.
        EXPECT_LE(blended, 8) << side;
    }
}

}  // namespace
