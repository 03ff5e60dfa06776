/*
 * Gathers the texts of one language from its baked files into a hash map and compares them with
 * another table. Load picks files by name and passes their nodes to Add, which keeps each text
 * with its origin, so that later checks can log where it came from. The checks log and leave the
 * table unchanged.
 */
#include "engine/text/TermTable.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Typesetter.h"

namespace Engine {
namespace {

struct TextFile {
    static constexpr std::string_view Kind = Localization::Kind;
    static Asset<TextFile> Load(const AssetEntry& entry) {
        return std::make_shared<TextFile>(TextFile{entry.ReadNode()});
    }

    Node terms;
};

/// The digits of the `{0}` places in a text.
std::set<char> Places(std::string_view text) {
    // A set, so a place may occur more often in one text than in the other: "{0} of {1}, {0}"
    // gives 0 and 1.
    std::set<char> places;
    for (size_t i = 1; i < text.size(); ++i) {
        // isdigit needs the cast, since bytes of UTF-8 letters may be negative as char.
        if (text[i - 1] == '{' && std::isdigit(static_cast<unsigned char>(text[i]))) places.insert(text[i]);
    }
    return places;
}

/// The tags of a text and its `[Name]` places, in any order.
std::multiset<std::string> Tags(const std::string& text) {
    // Attributes are part of the match, so a translation must keep a colour's value. The multiset
    // also demands the same count of each tag.
    static const std::regex Tag(R"(</?[a-z][^<>]*>|\[Name\])");
    return {std::sregex_token_iterator(text.begin(), text.end(), Tag), {}};
}

}  // namespace

TermTable TermTable::Load(std::string_view languageCode, std::string_view area, Want want) {
    TermTable table;
    for (const std::string& name : Assets::Names(TextFile::Kind)) {
        const size_t slash = name.find('/');
        // "pt-BR/system" splits into the language "pt-BR" and the area "system".
        if (name.substr(0, slash) != languageCode || (!area.empty() && name.substr(slash + 1) != area)) continue;
        // Listed in the catalogue, so one that is not had has been told of.
        if (const Asset<TextFile> file = Assets::Find<TextFile>(name, want == Want::All)) table.Add(file->terms);
    }
    return table;
}

void TermTable::Add(const Node& file) {
    if (!file.IsMap() && !file.IsNull()) return Log::Error(file.Where().Annotate("expected lines of 'term: Text'"));
    for (const Node& line : file.Items()) {
        if (!line.IsScalar()) {
            Log::Error(line.Where().Annotate(fmt::format("'{}' needs a text; put it in quotes", line.Key())));
            continue;
        }
        // try_emplace leaves an existing entry alone, so the first text wins and its origin can be
        // named.
        const auto [entry, isNew] = _entries.try_emplace(line.Key(), Entry{line.AsText(), line.Where()});
        if (isNew) continue;
        Log::Error(line.Where().Annotate(fmt::format("the term '{}' is given twice ({})", line.Key(),
                                                     entry->second.origin.Annotate("the first time"))));
    }
}

const std::string* TermTable::Find(std::string_view term) const {
    const auto found = _entries.find(term);
    return found == _entries.end() ? nullptr : &found->second.text;
}

void TermTable::CheckAgainst(const TermTable& original) const {
    for (const auto& [term, entry] : _entries) {
        const std::string* text = original.Find(term);
        // Logs at most one message for a term, so differing tags show only once the places agree.
        if (!text) {
            Log::Warning(entry.origin.Annotate(fmt::format("English has no term '{}'", term)));
        } else if (Places(*text) != Places(entry.text)) {
            Log::Error(entry.origin.Annotate(fmt::format("'{}' must have the places of \"{}\"", term, *text)));
        } else if (Tags(*text) != Tags(entry.text)) {
            Log::Error(entry.origin.Annotate(fmt::format("'{}' must have the tags of \"{}\"", term, *text)));
        }
    }
}

std::vector<std::string> TermTable::Untranslated(const TermTable& original) const {
    std::vector<std::string> terms;
    for (const auto& [term, entry] : original._entries) {
        if (!Find(term)) terms.push_back(term);
    }
    // The map has no set order; sorting makes the result independent of it.
    std::ranges::sort(terms);
    return terms;
}

void TermTable::CheckGlyphs(Typesetter& typesetter, std::string_view languageCode) const {
    for (const auto& [term, entry] : _entries) {
        // The raw text goes in as one span, so the letters of its tags are checked as well.
        const TextSpan whole[] = {{.text = entry.text}};
        if (typesetter.Shape(whole, Font::Body, languageCode).missingGlyphs > 0)
            Log::Error(entry.origin.Annotate(fmt::format("'{}' has a character that no font has", term)));
    }
}

}  // namespace Engine
