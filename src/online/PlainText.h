#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading the ASCII texts that servers and ids are made of.
namespace Quillbyte::PlainText {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string text);
std::string ToUpper(std::string text);
/// What follows the last "/".
std::string LastSegment(std::string_view path);

/// The whole text, but for blanks around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Quillbyte::PlainText
