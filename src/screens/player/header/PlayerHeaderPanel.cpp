/*
 * Slides a header panel between its shown and hidden heights. SetShown records the new state
 * before the move ends, and hiding also closes the tooltips inside the panel.
 */
#include "screens/player/header/PlayerHeaderPanel.h"

#include "framework/motion/Lerper.h"

namespace Fizzwick2 {
namespace {

constexpr float ShownY = 0;
constexpr float HiddenY = 150;
constexpr float MoveDuration = 0.25f;

}  // namespace

REGISTER_COMPONENT(PlayerHeaderPanel);

void PlayerHeaderPanel::SetShown(bool shown) {
    _shown = shown;
    // Starts from the current position, so turning back midway causes no jump.
    RestartRoutine(_movingRoutine,
                   Lerper::LerpingAnchoredPosition(Owner(), Owner()->AnchoredPosition(), {0, shown ? ShownY : HiddenY},
                                                   MoveDuration, shown ? Curve::EaseOutSine : Curve::EaseInSine));
    if (shown) return;
    for (const auto& bubble : GetComponentsInChildren<TooltipBubble>()) bubble->HideTooltip();
}

}  // namespace Fizzwick2
