#pragma once

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"

namespace Fizzwick2 {

/// The root of a screen that opens over another, takes the back key and unloads itself when it is closed. The back key
/// presses its No or Back, or else its Close, if it shows one, and calls DidPressBack otherwise.
class WindowUIRoot : public UIRoot, public ISequenceWindow {
public:
    virtual void DidPressBack() { Close(); }
    bool TryCloseWindow() override;

protected:
    /// Takes the back key from the moment that the screen is loaded, and swallows it until the screen has opened.
    void Initialize() override;
    void Open();
    /// Hides the screen, unloads it and calls `then`, which must not use the root. Only the first call counts. The back
    /// key is swallowed until `then` has run, so that none asks to quit over where it leads.
    void Close(std::function<void()> then = {});
    bool IsClosing() const { return _isClosing; }

private:
    bool _mustBeAnswered = false;  ///< Without a Close or a No, the back key is swallowed.
    bool _isOpen = false;
    bool _isClosing = false;

    REFLECT(WindowUIRoot, UIRoot, _mustBeAnswered, DidPressBack);
};

}  // namespace Fizzwick2
