/*
 * Holds independent helpers that work from their arguments alone and share no state.
 */
#include "framework/util/GenericUtils.h"

#include <cctype>

namespace Quillbyte::GenericUtils {

float GetAngle(Vec2 source, Vec2 destination) {
    return glm::degrees(std::atan2(destination.y - source.y, destination.x - source.x));
}

float Map(float value, float startValue, float endValue, float startMap, float endMap) {
    return Lerp(startMap, endMap, InverseLerp(startValue, endValue, value));
}

Color ConvertToRGB(std::string_view hexString, float opacity) {
    std::string text(hexString);
    // The size of the literal includes its terminator, so up to five characters pass: "#rgb" and
    // also "#rgba". Doubling each digit turns "#f80" into "#ff8800".
    if (text.starts_with('#') && text.size() <= std::size("#rgb")) {
        text = "#";
        for (const char digit : hexString.substr(1)) text.append(2, digit);
    }
    try {
        return Color::FromNode(Node(text)).WithAlpha(opacity);
    } catch (const ContentError&) {
        return Color::Black().WithAlpha(opacity);
    }
}

std::string PascalCaseSplitter(std::string_view sourceString) {
    std::string spaced;
    for (const char letter : sourceString) {
        // The cast is needed because isupper is undefined for negative char values.
        if (!spaced.empty() && std::isupper(static_cast<unsigned char>(letter))) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

std::string GetFormattedNumber(float number) {
    constexpr std::size_t GroupSize = 3;
    // The sign is taken off first, since a leading minus would end the search for digits at 0.
    std::string text = fmt::format("{}", std::abs(number));
    // For 1234567 the end starts at 7, so commas go in at 4 and 1, and the loop stops before one
    // could lead the text. The minimum covers a number without a decimal point, where the search
    // finds nothing.
    for (std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size()); end > GroupSize;) {
        text.insert(end -= GroupSize, ",");
    }
    return number < 0 ? '-' + text : text;
}

}  // namespace Quillbyte::GenericUtils
