/*
 * Maps each kind of result card and tooltip row to its pictures, so that ResultsCards can look
 * them up by enum value. The entries are table data, and a lookup expects to find one.
 */
#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/common/Lookup.h"

namespace Fizzwick2 {

// A new card type needs its name in REFLECT_ENUM below and an entry in cardReferences before
// AddTally can use it.
enum class ResultCardType { Patrons, Items, Coins, Experience, PatronPoints };
REFLECT_ENUM(ResultCardType, Patrons, Items, Coins, Experience, PatronPoints);

// The order here does not set the order of rows on a card; AddSuccessCards does.
enum class ResultTooltipType {
    PatronsServed,
    HappyPatrons,
    ItemsServed,
    ItemsThrown,
    Payments,
    Tips,
    ComboBonuses,
    CoinsReward,
    XPReward,
    PPReward,
    Expenses
};
REFLECT_ENUM(ResultTooltipType, PatronsServed, HappyPatrons, ItemsServed, ItemsThrown, Payments, Tips, ComboBonuses,
             CoinsReward, XPReward, PPReward, Expenses);

struct ResultCardReference {
    ResultCardType type{};
    IconSprite iconSprite;
    Asset<Sprite> plate;

    REFLECT_RECORD(ResultCardReference, type, iconSprite, plate);
};

using ResultTooltipReference = BaseIconSpriteReference<ResultTooltipType>;

/// The pictures of the results' cards, and of the rows that break them down.
struct ResultsReferenceList : Table {
    std::vector<ResultCardReference> cardReferences;
    std::vector<ResultTooltipReference> tooltipReferences;

    // Expect guards against a missing entry, with EnumName telling which type was sought. The
    // reference points into the table's vector, so it is valid only while that is unchanged.
    const ResultCardReference& CardReferenceForType(ResultCardType type) const {
        return Expect(FindBy(cardReferences, &ResultCardReference::type, type), "result card", EnumName(type));
    }
    const ResultTooltipReference& TooltipReferenceForType(ResultTooltipType type) const {
        return Expect(FindBy(tooltipReferences, &ResultTooltipReference::type, type), "result row", EnumName(type));
    }

    REFLECT(ResultsReferenceList, Table, cardReferences, tooltipReferences);
};

}  // namespace Fizzwick2
