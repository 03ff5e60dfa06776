#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Splits UTF-8 into what a reader calls letters: an accent stays with its base, however many bytes they take.
std::vector<std::string> SplitLetters(std::string_view text);
int CountLetters(std::string_view text);
/// At most `count` letters from the start of `text`, and of those at most `codePoints` code points: a letter can be
/// made of any number of them, and is then cut short.
std::string FirstLetters(std::string_view text, int count, int codePoints = std::numeric_limits<int>::max());

/// Upper-cases by the rules of a language ("de", "pt-BR"); the result may be longer than the text.
std::string UpperCased(std::string_view text, std::string_view languageCode = "en");

/// Damaged UTF-8 comes out as replacement characters.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace Engine
