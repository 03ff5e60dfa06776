/*
 * Completes a party's display data and checks that the table has a usable row for each party type.
 */
#include "gamedata/patrons/PatronPartyData.h"

#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(PatronPartyDataList);

// Works on a copy, so the table's own reference keeps its unfilled cost and type.
PartyDisplayReference PatronPartyData::GetDisplayReference() const {
    PartyDisplayReference display = displayReference;
    display.resourceCost = drawCost;
    display.partyType = key;
    display.partyCostType = costType;
    return display;
}

void PatronPartyDataList::Check() const {
    for (const PatronPartyType type : EnumValues<PatronPartyType>()) {
        const PatronPartyData* party = ObjectForKey(type);
        Require(party && party->patronDrawCount > 0, "the table needs a {} that draws at least one patron",
                EnumName(type));
        RequireTerms(party->displayReference.title, party->displayReference.description);
        for (const PatronDrawType draw : EnumValues<PatronDrawType>()) {
            // Known patrons are no discovery and need neither a base chance nor a luck ratio, but
            // drawing one still needs its effect on luck.
            const bool hasOdds = draw == PatronDrawType::KnownPatrons ||
                                 (party->baseProbabilities.contains(draw) && party->luckfactorRatio.contains(draw));
            Require(hasOdds && party->luckFactorDrawEffect.contains(draw), "{} lacks a value for {}", EnumName(type),
                    EnumName(draw));
        }
    }
}

}  // namespace Fizzwick2
