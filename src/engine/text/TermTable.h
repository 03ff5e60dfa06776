#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"

namespace Engine {

class Typesetter;

/// Every term of one language.
class TermTable {
public:
    /// From all the baked files of the language, or from the one of an area such as "system". A game cannot be read
    /// without its words: one that wants them all ends the run if a file cannot be had.
    enum class Want { WhatThereIs, All };
    static TermTable Load(std::string_view languageCode, std::string_view area = {}, Want want = Want::WhatThereIs);

    /// Adds a file of `dotted.term: Text` lines. Logs each line that is malformed or repeats a term, with its place.
    void Add(const Node& file);
    const std::string* Find(std::string_view term) const;
    /// Logs each term that `original` lacks, or whose `{0}` places or tags differ from the original's.
    void CheckAgainst(const TermTable& original) const;
    std::vector<std::string> Untranslated(const TermTable& original) const;
    /// Logs each text that would show a box in place of a character.
    void CheckGlyphs(Typesetter& typesetter, std::string_view languageCode) const;

private:
    struct Entry {
        std::string text;
        Origin origin;
    };

    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> _entries;
};

}  // namespace Engine
