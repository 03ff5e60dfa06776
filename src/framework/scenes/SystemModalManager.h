#pragma once

#include <vector>

#include "framework/SignalComponent.h"
#include "framework/scenes/ISequenceWindow.h"

namespace Quillbyte {

/// Offers the back key to the open windows, newest first, and opens the quit dialog when none takes it.
class SystemModalManager : public SignalComponent {
public:
    void RegisterSequenceWindow(Ref<ISequenceWindow> window);
    /// A window that was registered twice must be removed twice.
    void RemoveSequenceWindow(const Ref<ISequenceWindow>& window);
    void ClearSequenceWindows() { _sequenceStack.clear(); }

    void HandleBackButton();
    void ToggleQuitModal();
    void QuitGameConfirmed();
    void QuitGameCancelled();

protected:
    void Start() override;

private:
    bool OfferBackKey();

    Ref<GameObject> _quitGameModal;
    std::vector<Ref<ISequenceWindow>> _sequenceStack;

    REFLECT(SystemModalManager, SignalComponent, _quitGameModal, QuitGameConfirmed, QuitGameCancelled);
};

}  // namespace Quillbyte
