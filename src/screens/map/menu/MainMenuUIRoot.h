#pragma once

#include "framework/scenes/UIRoot.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// Play, the options and the social network's connect button.
class MainMenuUIRoot : public UIRoot {
public:
    void DidPressFB() { _fbFrame->Show(); }
    void HideFacebook() { _facebookButton->SetActive(false); }

private:
    Routine InitializeRoutine() override;
    void DidPressPlay();
    void DidPressOptions();

    Ref<GameObject> _facebookButton;
    Ref<BaseFrame> _fbFrame;

    REFLECT(MainMenuUIRoot, UIRoot, _facebookButton, _fbFrame, DidPressFB);
};

/// Invites the player to log in to the social network. It stays up until that succeeds or they close it.
class FBConnectFrame : public SequenceFrame {
public:
    void Show(Callback onShown = {}) override;
    void DidPressBack() override;
    void DidPressFBConnect();

    REFLECT(FBConnectFrame, SequenceFrame, DidPressFBConnect);
};

}  // namespace Fizzwick2
