/*
 * Shows the price of a party as one icon and one text, trying a video first, then gems, then
 * coins.
 */
#include "screens/collection/parties/PartyPrice.h"

#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "persistence/PlayerDataController.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

void PartyPrice::Show(const PartyDisplayReference& party) const {
    const auto show = [&](IconType currency, std::string text) {
        icon->SetIconSprite(GameDataController::Get().IconSpriteForIcon(currency), IconSpriteSize::MediumSprite);
        amount->SetText(std::move(text));
    };
    const bool takesVideo = party.partyCostType == PartyCostType::AdsWatched;
    // Set for both outcomes, since the same labels may have shown another kind of party before.
    remaining->Owner()->SetActive(takesVideo);
    if (takesVideo) {
        // Read anew on each call, so calling Show again is enough to refresh the number after a
        // video.
        const int left =
            PlayerDataController::Get().RewardedAdsForLocation(Constants::RewardedAdsLocation::PotluckParty);
        remaining->SetText(Format("({0} {1})", Translate("label.remaining"), left));
        show(IconType::Currency_WatchAds, Translate("action.watch"));
    } else if (party.resourceCost.Premium() > 0) {
        // Gems hide a coin price: a cost of 5 gems and 200 coins reads 5. A cost of nothing falls
        // through to 0 coins.
        show(IconType::Currency_Premium, std::to_string(party.resourceCost.Premium()));
    } else {
        show(IconType::Currency_Gold, std::to_string(party.resourceCost.Coins()));
    }
}

}  // namespace Fizzwick2
