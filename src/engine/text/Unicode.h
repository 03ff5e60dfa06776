#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Splits UTF-8 into what a reader calls letters: an accent stays with its base, however many bytes they take.
std::vector<std::string> SplitLetters(std::string_view text);
int CountLetters(std::string_view text);
/// At most `count` letters from the start of `text`, and of those at most `codePoints` code points. A letter can be
/// made of any number of them; one that does not fit whole is left out, with all after it.
std::string FirstLetters(std::string_view text, int count, int codePoints = std::numeric_limits<int>::max());

/// Without the characters that a line that someone typed has no use for, which would reach into the text around it:
/// control characters (U+0000 among them), line and paragraph separators, and the bidirectional embeddings,
/// overrides and isolates (U+202A to U+202E, U+2066 to U+2069).
std::string WithoutControls(std::string_view text);
/// Without white space at either end.
std::string Trimmed(std::string_view text);
/// Sets `text` apart from the text that it is put into, so that its direction neither turns nor takes that of the
/// words around it: a name in right-to-left letters stays where it stands in a left-to-right sentence.
std::string Isolated(std::string_view text);
/// Whether a language ("ar", "pt-BR") is written from right to left.
bool IsRightToLeft(std::string_view languageCode);

/// Upper-cases by the rules of a language ("de", "pt-BR"); the result may be longer than the text.
std::string UpperCased(std::string_view text, std::string_view languageCode = "en");

/// Damaged UTF-8 comes out as replacement characters.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace Engine
