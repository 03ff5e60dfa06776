/*
 * Splits and joins variable-style names by the case of their letters. The case helpers know only
 * ASCII letters, whatever the locale, and return other characters unchanged.
 */
#include "framework/util/StringUtils.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace Quillbyte {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string StringUtils::CamelCaseToSpaces(std::string_view inputString) {
    static const std::regex wordOrAcronymOrNumber("[A-Z][a-z]|[A-Z0-9]+(?=[A-Z][a-z]|$)|[0-9]+");
    static const std::regex wordOrNumber("[A-Z][a-z]|[0-9]+");

    std::string spaced(inputString.substr(0, 1));
    const char* const end = inputString.data() + inputString.size();
    for (const char* at = inputString.data() + spaced.size(); at != end;) {
        // An acronym that opens the text is not split again after its first letter.
        const auto& pattern = std::all_of(inputString.data(), at, IsUpper) ? wordOrNumber : wordOrAcronymOrNumber;
        // The match must begin exactly here; otherwise one character is copied and the search
        // moves on. In "SimpleXMLParser" the lookahead ends the acronym before "Pa", giving "XML"
        // and then "Pa", and "rser" follows letter by letter.
        if (std::cmatch part; std::regex_search(at, end, part, pattern, std::regex_constants::match_continuous)) {
            spaced += ' ' + part.str();
            at += part.length();
        } else {
            spaced += *at++;
        }
    }
    return spaced;
}

std::string StringHelper::ToTitleCaseVariable(std::string_view input) {
    static const std::regex hump("([a-z])([A-Z])");

    // A space goes in at each hump, so "helloWorld" is read as two words, just like text that
    // already had spaces.
    std::istringstream words(std::regex_replace(std::string(input), hump, "$1 $2"));
    std::string variable;
    for (std::string word; words >> word; variable += word) {
        // Skipping ahead still runs the loop's append, so the word is added unchanged: "my XML
        // name" gives "MyXMLName".
        if (std::ranges::none_of(word, IsLower)) continue;
        std::ranges::transform(word, word.begin(), ToLower);
        word.front() = ToUpper(word.front());
    }
    return variable;
}

}  // namespace Quillbyte
