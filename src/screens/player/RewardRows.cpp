/*
 * Rebuilds a line of icons and amounts under its owner from a given list.
 */
#include "screens/player/RewardRows.h"

#include "gamedata/catalogue/GameDataController.h"
#include "ui/tooltips/TooltipRows.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(RewardRows);

void RewardRows::Show(const std::vector<RewardAmount>& amounts) {
    // The old rows go first, or repeated calls would pile up items.
    for (const auto& row : Owner()->Children()) DestroyImmediate(row);
    for (const auto& [icon, amount] : amounts) {
        // Callers may pass zero amounts unfiltered, as the daily quest cell does.
        if (amount <= 0) continue;
        Instantiate<TooltipBubbleStretchValue>(_itemPrefab, Owner())
            ->SetContent(GameDataController::Get().IconSpriteForIcon(icon), std::to_string(amount),
                         IconSpriteSize::MediumSprite);
    }
}

}  // namespace Fizzwick2
