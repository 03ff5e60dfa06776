#include "engine/text/Typesetter.h"

#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

/// From here on Unicode holds the East Asian scripts and their punctuation.
constexpr char32_t FirstEastAsian = 0x2e80;

/// The same character is drawn differently in each region; the collection has a face for each.
int RegionalFace(std::string_view languageCode) {
    if (languageCode == "ja") return 0;
    if (languageCode == "ko") return 1;
    return languageCode == "zh-TW" ? 3 : 2;
}

char32_t CharacterAt(std::u16string_view text, int index) {
    UChar32 character = 0;
    U16_GET(text.data(), 0, index, static_cast<int>(text.size()), character);
    return character;
}

bool IsHangul(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HANGUL;
}

/// Korean may legally break inside a word, but reads far better when it breaks at spaces only.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    return before != ' ' && (IsHangul(before) || IsHangul(after));
}

/// Whether a letter wants to be a colour picture: an emoji that is one unless told otherwise, or any character
/// followed by the selector that asks for one.
bool AsksForPicture(std::u16string_view letter) {
    constexpr char16_t PictureSelector = 0xfe0f;
    const auto first = static_cast<UChar32>(CharacterAt(letter, 0));
    return u_hasBinaryProperty(first, UCHAR_EMOJI_PRESENTATION) || letter.find(PictureSelector) != letter.npos;
}

/// Accents beyond these on one letter are not drawn: fonts pile them up, and a letter that carries hundreds would
/// reach across the screen. No language puts more on a letter.
constexpr int MostMarks = 4;

bool IsMark(char32_t character) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(character)));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

/// What is known of the letter that a UTF-16 unit belongs to.
struct Unit {
    FontFace* face = nullptr;
    int letter = 0;
    int style = 0;
    bool startsWord = false;
    bool breaksWord = false;
    uint8_t level = 0;
};

/// Gives each unit its embedding level, which puts right-to-left words in their place among the rest. Every
/// paragraph runs in the direction of the language, whatever letters it starts with: a sentence that begins with a
/// name in Arabic is still an English sentence.
void FindLevels(std::u16string_view text, UBiDiLevel paragraphLevel, std::vector<Unit>& units) {
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), text.data(), static_cast<int32_t>(text.size()), paragraphLevel, nullptr, &status);
    const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    for (size_t i = 0; i < units.size(); ++i) units[i].level = levels && U_SUCCESS(status) ? levels[i] : paragraphLevel;
}

}  // namespace

struct Typesetter::Breaks {
    std::string languageCode;
    UBiDiLevel paragraphLevel = 0;
    std::unique_ptr<icu::BreakIterator> letters;
    std::unique_ptr<icu::BreakIterator> lines;
    /// Where the language's rules would break a line inside a word, such as between the kana of a name, it breaks
    /// only if the word does not fit on a line.
    std::unique_ptr<icu::BreakIterator> words;
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

ShapedText Typesetter::Shape(std::span<const TextSpan> spans, Font font, std::string_view languageCode) {
    ShapedText shaped;
    std::u16string text;
    std::vector<Unit> units;
    for (const TextSpan& span : spans) {
        text += ToUtf16(span.text);
        units.resize(text.size(), {.style = static_cast<int>(shaped.styles.size())});
        shaped.styles.push_back(span.style);
    }
    if (text.empty()) return shaped;

    const int length = static_cast<int>(text.size());
    const icu::UnicodeString view(false, text.data(), length);
    Breaks& breaks = BreaksFor(languageCode);
    breaks.letters->setText(view);
    for (int start = 0; start < length; ++shaped.letterCount) {
        const int end = breaks.letters->next();
        const std::u16string_view letter = std::u16string_view(text).substr(start, end - start);
        FontFace* face = FaceFor(CharacterAt(text, start), AsksForPicture(letter), font, languageCode);
        for (int marks = 0; start < end;) {
            const char32_t character = CharacterAt(text, start);
            const bool drawn = !IsMark(character) || ++marks <= MostMarks;
            for (const int next = start + U16_LENGTH(character); start < next; ++start) {
                units[start].face = drawn ? face : nullptr;
                units[start].letter = shaped.letterCount;
            }
        }
    }
    shaped.baseLevel = breaks.paragraphLevel;
    FindLevels(text, shaped.baseLevel, units);
    breaks.lines->setText(view);
    breaks.words->setText(view);
    for (int at = breaks.lines->next(); at < length; at = breaks.lines->next()) {
        const bool betweenWords = breaks.words->isBoundary(at) && !SplitsKoreanWord(text[at - 1], text[at]);
        (betweenWords ? units[at].startsWord : units[at].breaksWord) = true;
    }

    // Only a change of font or direction ends a run, so letters keep their kerning whatever tags come between them.
    for (int start = 0, end = 0; start < length; start = end) {
        const auto [face, level] = std::pair(units[start].face, units[start].level);
        while (end < length && units[end].face == face && units[end].level == level) ++end;
        if (!face) continue;
        for (const FaceGlyph& glyph : face->Shape(text, start, end, languageCode, level % 2 == 1)) {
            const Unit& unit = units[glyph.cluster];
            const SpanStyle& style = shaped.styles[unit.style];
            const auto character = static_cast<UChar32>(CharacterAt(text, glyph.cluster));
            const bool control = u_iscntrl(character);
            const bool continuesLetter = !shaped.glyphs.empty() && shaped.glyphs.back().letter == unit.letter;
            if (glyph.id == 0 && !control) ++shaped.missingGlyphs;
            shaped.glyphs.push_back({.face = face,
                                     .id = glyph.id,
                                     .letter = unit.letter,
                                     .style = unit.style,
                                     .advance = control ? 0 : glyph.advance * style.scale,
                                     .offset = glyph.offset * style.scale + Vec2(0, style.rise),
                                     .startsWord = unit.startsWord && !continuesLetter,
                                     .breaksWord = unit.breaksWord && !continuesLetter,
                                     .blank = control || u_isUWhiteSpace(character),
                                     .endsLine = character == '\n',
                                     .level = unit.level});
        }
    }
    return shaped;
}

FontFace* Typesetter::Face(std::string_view file, int index) {
    const auto [entry, isNew] = _faces.try_emplace({file, index});
    if (isNew) {
        try {
            entry->second = std::make_unique<FontFace>(ReadFont(file), index);
        } catch (const std::exception& error) {
            Log::Error("The font \"{}\" is left out: {}", file, error.what());
        }
    }
    return entry->second.get();
}

FontFace* Typesetter::FaceFor(char32_t character, bool asPicture, Font font, std::string_view languageCode) {
    // Characters that nobody sees, such as those that set a name apart, go with whichever font comes first.
    const bool invisible =
        character < ' ' || u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    const auto usable = [character, invisible](FontFace* face) { return face && (invisible || face->Has(character)); };
    if (asPicture && usable(Face(FontFiles::Emoji))) return Face(FontFiles::Emoji);
    if (font == Font::Title && usable(Face(FontFiles::Title))) return Face(FontFiles::Title);
    // The body font has the Japanese forms of some Chinese characters and lacks the rest, which would look patchy.
    const bool bodySuits = character < FirstEastAsian || languageCode == "ja";
    if (bodySuits && usable(Face(FontFiles::Body))) return Face(FontFiles::Body);
    FontFace* fallback = Face(FontFiles::Fallback, RegionalFace(languageCode));
    if (usable(fallback)) return fallback;
    for (const std::string_view script : FontFiles::Scripts) {
        if (usable(Face(script))) return Face(script);
    }
    if (usable(Face(FontFiles::Emoji))) return Face(FontFiles::Emoji);
    return usable(Face(FontFiles::Title)) ? Face(FontFiles::Title) : Face(FontFiles::Body);
}

Typesetter::Breaks& Typesetter::BreaksFor(std::string_view languageCode) {
    if (_breaks && _breaks->languageCode == languageCode) return *_breaks;
    auto breaks =
        std::make_unique<Breaks>(Breaks{.languageCode = std::string(languageCode),
                                        .paragraphLevel = IsRightToLeft(languageCode) ? UBiDiLevel{1} : UBiDiLevel{0}});
    const icu::Locale locale((breaks->languageCode + "@lb=strict").c_str());
    UErrorCode status = U_ZERO_ERROR;
    breaks->letters.reset(icu::BreakIterator::createCharacterInstance(locale, status));
    breaks->lines.reset(icu::BreakIterator::createLineInstance(locale, status));
    breaks->words.reset(icu::BreakIterator::createWordInstance(locale, status));
    if (U_FAILURE(status)) throw std::runtime_error("The rules for breaking lines are missing.");
    _breaks = std::move(breaks);
    return *_breaks;
}

}  // namespace Engine
