/*
 * Keeps a button disabled while its label counts 5, 4, 3, 2, 1, then shows the bare word and
 * enables it.
 */
#include "ui/widgets/CountdownButton.h"

#include "engine/core/Format.h"
#include "engine/text/Localization.h"

namespace Fizzwick2 {
namespace {

constexpr int CountdownSeconds = 5;

}  // namespace

REGISTER_COMPONENT(CountdownButton);

void CountdownButton::Lock() {
    // A countdown left running would enable the button again when it ended.
    _countdown.Stop();
    _button->SetInteractable(false);
}

Routine CountdownButton::CountDown() {
    // Translated once per countdown, so a change of language shows from the next restart.
    const std::string yes = Localization::Translate("response.yes");
    _button->SetInteractable(false);
    for (int left = CountdownSeconds; left > 0; --left) {
        _text->SetText(Format("{0} ({1})", yes, left));
        co_await RealSeconds(1);
    }
    _text->SetText(yes);
    _button->SetInteractable(true);
}

}  // namespace Fizzwick2
