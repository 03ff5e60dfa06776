#pragma once

#include "engine/ui/Label.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

/// Writes a price, in red if the player has not got that many gems.
inline void ShowGemPrice(Label& label, int gems) {
    label.SetText(std::to_string(gems));
    label.SetColor(PlayerDataController::Get().CanAffordPremium(gems) ? Color::White() : Constants::CANT_AFFORD_COLOR);
}

}  // namespace Fizzwick2
