#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// The confirm dialog. The back key presses its cancel.
class BaseModal : public SequenceFrame {
public:
    /// The cancel and close callbacks stay as they were.
    void ShowModal(std::string title, std::string message, std::string confirm, std::string cancel, Callback onConfirm);
    void SetCallbacks(Callback onConfirm, Callback onCancel, Callback onClose);

    void DidConfirm() { Answer(_onConfirmCallback); }
    void DidCancel() { Answer(_onCancelCallback); }
    void DidClose() { Answer(_onCloseCallback); }
    void DidPressBack() override;

private:
    void Answer(Callback callback);

    Ref<Label> _title;
    Ref<Label> _message;
    Ref<Label> _confirm;  ///< The two buttons' labels may be absent.
    Ref<Label> _cancel;
    bool _unloadUIOnClose = false;

    Callback _onConfirmCallback;
    Callback _onCancelCallback;
    Callback _onCloseCallback;

    REFLECT(BaseModal, SequenceFrame, _title, _message, _confirm, _cancel, _unloadUIOnClose, DidConfirm, DidCancel,
            DidClose);
};

}  // namespace Fizzwick2
