#pragma once

#include "engine/ui/Label.h"
#include "gamedata/patrons/PatronPartyData.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// Where a screen shows what a party costs. A field of a component.
struct PartyPrice {
    Ref<IconImage> icon;
    Ref<Label> amount;
    Ref<Label> remaining;  ///< Today's videos, for a party that one pays for.

    void Show(const PartyDisplayReference& party) const;

    REFLECT_RECORD(PartyPrice, icon, amount, remaining);
};

}  // namespace Fizzwick2
