#pragma once

#include "screens/player/settings/OptionsPanels.h"

namespace Fizzwick2 {

/// The options of a paused level. Its template is player/options_frame.
class OptionsFrame : public PopupFrame {
public:
    void Show(Callback onShown = {}) override;
    /// Back to the pause menu.
    void DidPressBack() override;
    /// Back to the level.
    void DidPressClose();

private:
    void SaveAndHide(Callback then);

    Ref<OptionsAudioPanel> _audio;

    REFLECT(OptionsFrame, PopupFrame, _audio, DidPressClose);
};

}  // namespace Fizzwick2
