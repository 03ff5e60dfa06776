#include "engine/text/Unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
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

    const icu::UnicodeString units = FromUtf8(text);
    breaks->setText(units);
    std::vector<std::string> letters;
    for (int start = 0, end = breaks->next(); end != icu::BreakIterator::DONE; start = end, end = breaks->next()) {
        units.tempSubStringBetween(start, end).toUTF8String(letters.emplace_back());
    }
    return letters;
}

int CountLetters(std::string_view text) {
    return static_cast<int>(SplitLetters(text).size());
}

std::string FirstLetters(std::string_view text, int count, int codePoints) {
    std::string first;
    for (const std::string& letter : SplitLetters(text)) {
        if (count-- <= 0 || codePoints <= 0) break;
        const icu::UnicodeString units = FromUtf8(letter);
        const int length = units.countChar32();
        if (length <= codePoints) {
            first += letter;
        } else {
            units.tempSubString(0, units.moveIndex32(0, codePoints)).toUTF8String(first);
        }
        codePoints -= length;
    }
    return first;
}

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
