#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

/// Writes the price on a button, in red on white if the player has not got that many gems.
inline void ShowGemPrice(Label& label, int gems) {
    label.SetText(std::to_string(gems));
    const bool affordable = PlayerDataController::Get().CanAffordPremium(gems);
    label.SetColor(affordable ? Color::White() : Constants::CANT_AFFORD_COLOR);
    const auto face = label.GetComponentInParent<Button>()->GetComponent<Image>();
    face->SetSprite(Sprite::Named(affordable ? "kit/button_green" : "kit/button_white"));
}

}  // namespace Fizzwick2
