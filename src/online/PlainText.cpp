/*
 * Splits, trims, changes case and reads numbers without regard to the device's locale. Both number
 * readers share one strict parser, which gives nothing rather than a partial result.
 */
#include "online/PlainText.h"

#include <charconv>
#include <cmath>

namespace Quillbyte::PlainText {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses leftovers as in "12px", numbers too large for the type, and the "inf" and "nan" that
    // from_chars accepts for a double.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string text, char from, char to) {
    for (char& letter : text) {
        // For lower case, 'C' is 2 past 'A' and becomes 'c', 2 past 'a'. Characters outside the 26
        // letters stay as they are.
        if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
    }
    return text;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece so that back() is valid. "a..b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // A text of blanks has no first position, and substr would throw on it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string text) {
    return ShiftLetters(std::move(text), 'A', 'a');
}

std::string ToUpper(std::string text) {
    return ShiftLetters(std::move(text), 'a', 'A');
}

std::string LastSegment(std::string_view path) {
    // A path that ends in "/" gives an empty text, and one without "/" gives itself.
    return Split(path, '/').back();
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace Quillbyte::PlainText
