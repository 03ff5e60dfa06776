/*
 * Joins with spaces the runs of one capital and its small letters: "myHTTPServer2" gives "Server",
 * and a text without such a run gives an empty one.
 */
#include "framework/util/SplitCapitalString.h"

#include <regex>

namespace Common::SplitCapitalString {

std::string Split(const std::string& word) {
    static const std::regex capitalised("[A-Z][a-z]+");
    std::string words;
    for (std::sregex_iterator match(word.begin(), word.end(), capitalised), end; match != end; ++match) {
        if (!words.empty()) words += ' ';
        words += match->str();
    }
    return words;
}

}  // namespace Common::SplitCapitalString
