/*
 * Shows the options of a paused level. Both ways out save first and differ only in the signal
 * published after hiding.
 */
#include "screens/player/settings/OptionsFrame.h"

#include "level/LevelSignals.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OptionsFrame);

void OptionsFrame::Show(Callback onShown) {
    // The panel reads the volumes when shown, so they are loaded anew at each opening.
    _audio->Show();
    PopupFrame::Show(std::move(onShown));
}

void OptionsFrame::DidPressBack() {
    SaveAndHide([] { Publish<ShowPauseMenu>(); });
}

void OptionsFrame::DidPressClose() {
    SaveAndHide([] { Publish<ResumeGameAction>(); });
}

void OptionsFrame::SaveAndHide(Callback then) {
    // A press on a frame that is no longer open neither saves nor publishes again.
    if (!IsOpen()) return;
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    AnimatedHide(std::move(then));
}

}  // namespace Fizzwick2
