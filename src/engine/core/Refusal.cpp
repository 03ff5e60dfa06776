/*
 * Turns nested sentences into text from the inside out, telling each place through the same lookup
 * before it fills its parent, and makes the causes and exceptions that carry such sentences.
 */
#include "engine/core/Refusal.h"

#include <cctype>
#include <cstring>

#include "engine/core/Format.h"

namespace Engine {

std::string Sentence::Told(const std::function<const std::string*(std::string_view term)>& find) const {
    const std::string* translated = term.empty() ? nullptr : find(term);
    std::vector<std::string> filled;
    for (const Sentence& place : places) filled.push_back(place.Told(find));
    const std::vector<FormatArgument> arguments(filled.begin(), filled.end());
    return FormatList(translated ? *translated : english, arguments);
}

std::string Sentence::English() const {
    return Told([](std::string_view) { return nullptr; });
}

Sentence Plain(std::string text) {
    return {.english = std::move(text)};
}

Sentence CauseOf(std::error_code cause) {
    std::string term;
    // `strerrorname_np` names errno numbers only, so a code of another category keeps an empty
    // term and is told by its message. ENOENT, for one, becomes "causes.enoent".
    if (cause.category() == std::generic_category() || cause.category() == std::system_category()) {
        if (const char* name = strerrorname_np(cause.value())) {
            term = "causes.";
            for (const char letter : std::string_view(name)) term += static_cast<char>(std::tolower(letter));
        }
    }
    return {.term = std::move(term), .english = cause.message()};
}

// The base is initialised first, so the English is taken before the sentence is moved from.
Refusal::Refusal(Sentence sentence) : std::runtime_error(sentence.English()), _sentence(std::move(sentence)) {}

}  // namespace Engine
