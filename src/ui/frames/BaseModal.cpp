/*
 * Fills and shows a dialog and routes its buttons through Answer, which runs the matching callback
 * and then hides the dialog. Backing out directly through DidPressBack runs none of the three
 * callbacks.
 */
#include "ui/frames/BaseModal.h"

#include "framework/scenes/SceneRoot.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(BaseModal);

void BaseModal::ShowModal(std::string title, std::string message, std::string confirm, std::string cancel,
                          Callback onConfirm) {
    _onConfirmCallback = std::move(onConfirm);
    _title->SetText(std::move(title));
    _message->SetText(std::move(message));
    if (_confirm) _confirm->SetText(std::move(confirm));
    if (_cancel) _cancel->SetText(std::move(cancel));
    TakeBackKey();
    Show();
}

void BaseModal::SetCallbacks(Callback onConfirm, Callback onCancel, Callback onClose) {
    _onConfirmCallback = std::move(onConfirm);
    _onCancelCallback = std::move(onCancel);
    _onCloseCallback = std::move(onClose);
}

// Takes a copy, since the callback may set new callbacks while it runs.
void BaseModal::Answer(Callback callback) {
    if (IsHiding()) return;  // The second tap of a double tap.
    if (callback) callback();
    // The callback may have destroyed the dialog.
    if (Owner()) DidPressBack();
}

void BaseModal::DidPressBack() {
    AnimatedHide([this] {
        // Unloading waits until the dialog is hidden.
        if (const Ref<SceneRoot> root = SceneRoot::Of(*this); root && _unloadUIOnClose) root->UnloadToLastMarked();
    });
    ReleaseBackKey();
}

}  // namespace Fizzwick2
