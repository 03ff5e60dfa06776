#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/text/Localization.h"

namespace Fizzwick2 {

// Rules that many tables share. Like `Require`, they refuse a table with a sentence that says what to change.

void RequireSize(const auto& list, int size, std::string_view name) {
    Engine::Require(std::ssize(list) == size, "{} needs {} entries, not {}", name, size, std::size(list));
}

/// English must have a text for each of these terms.
void RequireTerms(const auto&... keys) {
    (Engine::Require(Engine::Localization::HasTerm(keys), "there is no text for the term '{}'", keys), ...);
}

/// No two entries may have the same key.
void RequireUnique(const auto& list, auto key, std::string_view name) {
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        const auto first = std::ranges::find(list, std::invoke(key, *entry), key);
        Engine::Require(first == entry, "entries {} and {} have the same {}", first - list.begin() + 1,
                        entry - list.begin() + 1, name);
    }
}

/// Each entry's key must be above the one before it.
void RequireRising(const auto& list, auto key, std::string_view name) {
    Engine::Require(std::ranges::adjacent_find(list, std::greater_equal{}, key) == list.end(),
                    "{} must rise from each entry to the next", name);
}

}  // namespace Fizzwick2
