#pragma once

#include "engine/ui/TextInput.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"

namespace Fizzwick2 {

/// Asks for the player's name, for the story or from the profile.
class NameChooserUIRoot : public UIRoot, public ISequenceWindow {
public:
    void DidPressConfirm();
    void DidPressCancel();
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;
    bool AllowsCancel() const;
    void Close();

    Ref<TextInput> _nameInput;
    Ref<GameObject> _cancelButton;
    bool _isClosing = false;

    REFLECT(NameChooserUIRoot, UIRoot, _nameInput, _cancelButton, DidPressConfirm, DidPressCancel);
};

}  // namespace Fizzwick2
