/*
 * Takes a press through the touch gate first, so a refused one neither sounds, nor closes a
 * tooltip, nor reaches the button's own click.
 */
#include "ui/widgets/QuillButton.h"

#include "framework/input/InputSignals.h"
#include "stations/dragdrop/TouchManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(QuillButton);

void QuillButton::OnPointerClick(const PointerEvent& event) {
    if (!TouchManager::AllowsCategory(_category)) return;
    // Comes before the click itself, so a bubble which that click opens is not closed again.
    TooltipBubble::HideLastTooltip();
    if (_buttonSFX != ButtonSFXType::Silent) AudioManager::Get().PlaySFX(AudioId::ButtonPress);
    Button::OnPointerClick(event);
    Publish(TouchComponentPressed{_category});
}

}  // namespace Fizzwick2
