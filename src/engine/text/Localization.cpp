/*
 * Looks terms up in tables that are loaded on first use, one for each language, and kept in a
 * State held by Runtime. Translate tries the current table, then English, then returns the term
 * itself. SetLanguage switches the index and tells listeners, without loading a table itself.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/text/TermTable.h"
#include "engine/text/Typesetter.h"

namespace Engine::Localization {
namespace {

constexpr size_t English = 0;

struct State {
    const TermTable& Table(size_t language) {
        if (!tables[language]) tables[language] = TermTable::Load(Languages[language].code, {}, TermTable::Want::All);
        return *tables[language];
    }

    size_t current = English;
    std::array<std::optional<TermTable>, Languages.size()> tables;
    // A set keeps its strings in place as it grows, so Translate can hand out references to them.
    std::set<std::string, std::less<>> unknownTerms;
    Event<> changed;
};

std::string_view TermOf(std::string_view key) {
    return key.starts_with(KeyPrefix) ? key.substr(KeyPrefix.size()) : key;
}

size_t IndexOf(std::string_view name) {
    // Cuts at " (", so "Portuguese (Brazil)" finds "Portuguese" at index 6. An unknown name gives
    // Languages.size(), which must not be used as an index.
    return std::ranges::find(Languages, name.substr(0, name.find(" (")), &Language::name) - Languages.begin();
}

}  // namespace

const std::string& Translate(std::string_view key) {
    State& state = Runtime::Get<State>();
    const std::string_view term = TermOf(key);
    for (const size_t language : {state.current, English}) {
        if (const std::string* text = state.Table(language).Find(term)) return *text;
    }
    // For a repeated term emplace returns the string already there, so the error is logged only
    // the first time.
    const auto [standIn, isNew] = state.unknownTerms.emplace(term);
    if (isNew && !term.empty()) Log::Error("There is no text for the term '{}'", term);
    return *standIn;
}

bool HasTerm(std::string_view key) {
    return Runtime::Get<State>().Table(English).Find(TermOf(key)) != nullptr;
}

const Language& CurrentLanguage() {
    return Languages[Runtime::Get<State>().current];
}

bool HasLanguage(std::string_view name) {
    return IndexOf(name) < Languages.size();
}

bool SetLanguage(std::string_view name) {
    if (!HasLanguage(name)) return false;
    State& state = Runtime::Get<State>();
    // The index changes before the event fires, so listeners already read the new language.
    // Choosing the current one again fires nothing.
    if (std::exchange(state.current, IndexOf(name)) != IndexOf(name)) state.changed();
    return true;
}

Event<>& LanguageChanged() {
    return Runtime::Get<State>().changed;
}

void CheckTexts() {
    State& state = Runtime::Get<State>();
    const TermTable& english = state.Table(English);
    Typesetter typesetter;
    for (size_t language = 0; language < Languages.size(); ++language) {
        const TermTable& table = state.Table(language);
        table.CheckAgainst(english);
        table.CheckGlyphs(typesetter, Languages[language].code);
        if (const auto missing = table.Untranslated(english); !missing.empty())
            Log::Error("{} lacks {} terms, among them '{}'", Languages[language].name, missing.size(), missing.front());
    }
}

}  // namespace Engine::Localization
