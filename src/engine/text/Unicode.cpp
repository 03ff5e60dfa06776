/*
 * Converts between UTF-8 and ICU's UTF-16 strings and does the text work that needs Unicode's
 * rules: splitting, counting, cleaning, trimming, marking and changing case. Strings come in as
 * UTF-8 and are turned into UTF-16 by one shared helper, and results go back as new strings.
 * Counting and shortening both build on the same splitting, so they agree on what one letter is.
 * The functions share no state.
 */
#include "engine/text/Unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

}  // namespace

std::vector<std::string> SplitLetters(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error("The rules for splitting text into letters are missing.");

    // The iterator keeps a reference to this string, so it has to stay alive and unchanged
    // throughout the loop.
    const icu::UnicodeString units = FromUtf8(text);
    breaks->setText(units);
    std::vector<std::string> letters;
    // An empty text gives DONE at once, and so no letters.
    for (int start = 0, end = breaks->next(); end != icu::BreakIterator::DONE; start = end, end = breaks->next()) {
        units.tempSubStringBetween(start, end).toUTF8String(letters.emplace_back());
    }
    return letters;
}

int CountLetters(std::string_view text) {
    return static_cast<int>(SplitLetters(text).size());
}

// Stops at whichever limit comes first and never cuts a letter in two. With 3 code points allowed,
// two letters of a base and an accent each leave 1 and then -1, so only the first is kept.
std::string FirstLetters(std::string_view text, int count, int codePoints) {
    std::string first;
    for (const std::string& letter : SplitLetters(text)) {
        codePoints -= FromUtf8(letter).countChar32();
        if (count-- <= 0 || codePoints < 0) break;
        first += letter;
    }
    return first;
}

std::string WithoutControls(std::string_view text) {
    const auto isControl = [](UChar32 character) {
        const auto type = static_cast<UCharCategory>(u_charType(character));
        // Tabs and line feeds go too, as control characters. The last range holds the marks that
        // `Isolated` adds, so clean a text before isolating it, not after.
        return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
               (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
    };
    const icu::UnicodeString units = FromUtf8(text);
    icu::UnicodeString kept;
    for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1)) {
        if (const UChar32 character = units.char32At(at); !isControl(character)) kept.append(character);
    }
    std::string bytes;
    return kept.toUTF8String(bytes);
}

std::string Trimmed(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    int start = 0;
    // `end` is exclusive; a text of nothing but blanks moves `start` up to it and comes out empty.
    int end = units.length();
    while (start < end && u_isUWhiteSpace(units.char32At(start))) start = units.moveIndex32(start, 1);
    while (end > start && u_isUWhiteSpace(units.char32At(units.moveIndex32(end, -1)))) end = units.moveIndex32(end, -1);
    std::string bytes;
    return units.tempSubStringBetween(start, end).toUTF8String(bytes);
}

// `FindSetApart` searches for this same pair of marks, so the two must change together.
std::string Isolated(std::string_view text) {
    constexpr std::string_view FirstStrongIsolate = "\u2068";
    constexpr std::string_view PopDirectionalIsolate = "\u2069";
    return std::string(FirstStrongIsolate).append(text).append(PopDirectionalIsolate);
}

bool IsRightToLeft(std::string_view languageCode) {
    return icu::Locale(std::string(languageCode).c_str()).isRightToLeft();
}

// The language matters: Turkish turns "i" into a dotted capital. The result may also be longer, as
// "ß" becomes "SS".
std::string UpperCased(std::string_view text, std::string_view languageCode) {
    std::string upper;
    return FromUtf8(text).toUpper(icu::Locale(std::string(languageCode).c_str())).toUTF8String(upper);
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(bytes);
}

}  // namespace Engine
