/*
 * Guards a screen's life from loading to unloading with two flags, which TryCloseWindow checks
 * before it lets the back key act.
 */
#include "ui/frames/WindowUIRoot.h"

#include "framework/QuillManager.h"
#include "framework/scenes/Arrival.h"
#include "ui/frames/BackButton.h"

namespace Fizzwick2 {

void WindowUIRoot::Initialize() {
    UIRoot::Initialize();
    QuillManager::RegisterSequenceWindow(this);
}

void WindowUIRoot::Open() {
    _isOpen = true;
    ShowUI();
}

void WindowUIRoot::Close(std::function<void()> then) {
    if (std::exchange(_isClosing, true)) return;
    HideUI([this, then = std::move(then)] {
        // The screen is gone some frames before `then` runs, which may begin an arrival somewhere else.
        auto leaving = std::make_shared<std::unique_ptr<Arrival>>(std::make_unique<Arrival>());
        // The callback must be copyable, so the Arrival sits behind a shared pointer; the reset
        // ends it even if copies of the callback remain.
        UnloadToLastMarked([then, leaving] {
            if (then) then();
            leaving->reset();
        });
    });
}

bool WindowUIRoot::TryCloseWindow() {
    if (!_isOpen || IsShowing() || _isClosing) return true;
    // False passes the key on when something else is on top.
    if (!IsOnTop()) return _mustBeAnswered;
    if (!PressBackButton(*this) && !_mustBeAnswered) DidPressBack();
    return true;
}

}  // namespace Fizzwick2
