#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Node.h"

namespace Engine {

/// Every term of one language.
class TermTable {
public:
    /// From all the baked files of the language.
    static TermTable Load(std::string_view languageCode);

    /// Adds a file of `dotted.term: Text` lines. Logs each line that is malformed or repeats a term, with its place.
    void Add(const Node& file);
    const std::string* Find(std::string_view term) const;
    /// Logs each term that `original` lacks, or whose `{0}` places differ from the original's.
    void CheckAgainst(const TermTable& original) const;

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
