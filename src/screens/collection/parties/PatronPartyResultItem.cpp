/*
 * Hands a drawn guest to its card and tints the overlay and the trail to match the guest's rarity.
 */
#include "screens/collection/parties/PatronPartyResultItem.h"

namespace Fizzwick2 {
namespace {

Color TrailColorOf(PatronRarity rarity) {
    switch (rarity) {
        case PatronRarity::Rare: return {0.2f, 0.9f, 1};
        case PatronRarity::Epic: return {0.85f, 0.55f, 1};
        case PatronRarity::Legendary: return {0.95f, 1, 0.7f};
        case PatronRarity::Common: break;
    }
    // Common ends up here, as would a value without a case.
    return {0.5f, 0.8f, 1};
}

}  // namespace

REGISTER_COMPONENT(PatronPartyResultItem);

void PatronPartyResultItem::SetDrawResult(const PatronDrawResult& result, PatronRarity rarity) {
    _card->SetDrawResult(result);
    _whiteOverlay->SetColor(TrailColorOf(rarity));
    _trail->SetColor(TrailColorOf(rarity));
}

}  // namespace Fizzwick2
