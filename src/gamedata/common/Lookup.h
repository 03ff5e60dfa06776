#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Fizzwick2 {

/// The last entry of a short designer list whose `field` equals `key`, or null.
const auto* FindBy(const auto& list, auto field, const auto& key) {
    const auto backwards = list | std::views::reverse;
    const auto found = std::ranges::find_if(backwards, [&](const auto& entry) { return entry.*field == key; });
    return found != backwards.end() ? &*found : nullptr;
}

/// For look-ups that only a programming error can miss: throws `std::out_of_range` rather than hand out null.
template <class T>
const T& Expect(const T* entry, std::string_view what, std::string_view key = {}) {
    if (!entry)
        throw std::out_of_range("The tables have no such " + std::string(what) + (key.empty() ? "" : ": ") +
                                std::string(key));
    return *entry;
}

/// The key of a localization term, from the stem that a table stores.
inline std::string TermKey(std::string_view stem, std::string_view suffix = {}) {
    return std::string("Strings/").append(stem).append(suffix);
}

}  // namespace Fizzwick2
