/*
 * Translates the texts of a level's rules and checks that the catalogue covers the rules in use.
 * Check puts all four lists through one template, with a predicate that says which types need an
 * entry.
 */
#include "gamedata/catalogue/GameConditionReferenceList.h"

#include "engine/text/Localization.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(GameConditionReferenceList);

namespace {

// A pattern and not a term, so it is neither looked up nor translated.
constexpr std::string_view BareTarget = "{0}";

template <class Reference>
void RequireOneForEach(const std::vector<Reference>& references, auto isInUse) {
    // Comes first, so that the search below can match one entry at most.
    RequireUnique(references, &Reference::type, "type");
    for (const Reference& reference : references) {
        RequireTerms(reference.tooltipText);
        if (reference.displayText != BareTarget) RequireTerms(reference.displayText);
    }
    for (const auto type : EnumValues<decltype(Reference::type)>()) {
        // A type that is not in use may lack an entry, but one that is there is still checked
        // above.
        Require(!isInUse(type) || FindBy(references, &Reference::type, type), "the list has no entry for {}",
                EnumName(type));
    }
}

}  // namespace

std::string GameConditionReference::TooltipText() const {
    return Localization::Translate(TermKey(tooltipText));
}

std::string GameConditionReference::DisplayText() const {
    return displayText == BareTarget ? displayText : Localization::Translate(TermKey(displayText));
}

void GameConditionReferenceList::Check() const {
    const auto always = [](auto) { return true; };
    // Goals and fails are required only where the predicate holds; limits and emblems are required
    // for each value of their enums.
    RequireOneForEach(goalConditions, IsScored);
    RequireOneForEach(failConditions, IsRaised);
    RequireOneForEach(limitReference, always);
    RequireOneForEach(emblemReference, always);
}

}  // namespace Fizzwick2
