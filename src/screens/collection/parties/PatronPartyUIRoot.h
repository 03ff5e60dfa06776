#pragma once

#include "framework/fsm/Fsm.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "screens/collection/parties/PatronPartyInfoFrame.h"
#include "screens/collection/parties/PatronPartyResultsFrame.h"

namespace Fizzwick2 {

/// The party screen, which the patron collection loads over itself. Its four pages never talk to each other: their
/// signals move a state machine.
class PatronPartyUIRoot : public UIRoot, public ISequenceWindow {
public:
    bool TryCloseWindow() override;

private:
    void OnEnable() override;
    Routine InitializeRoutine() override;
    void PrepareFsm();
    void Turn(Ref<PartyPage> page);
    void CloseUI();
    void CloseForTutorial();

    Ref<PatronPartyFrame> _partyFrame;
    Ref<PatronPartyInfoFrame> _infoFrame;
    Ref<PatronPartyResultsFrame> _resultsFrame;
    Ref<PatronMechanicsFrame> _mechanicsFrame;

    Fsm _fsm{"PartyUIFsm"};
    Ref<PartyPage> _currentFrame;

    REFLECT(PatronPartyUIRoot, UIRoot, _partyFrame, _infoFrame, _resultsFrame, _mechanicsFrame);
};

}  // namespace Fizzwick2
