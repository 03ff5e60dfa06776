/*
 * Lets the player type a name and stores it when they confirm. Both buttons end in Close, and a
 * request to close the window takes the path of the cancel button where cancelling is allowed.
 * `_isClosing` makes the buttons ignore further presses while the screen is on its way out.
 */
#include "screens/map/notices/NameChooserUIRoot.h"

#include <string>

#include "framework/QuillManager.h"
#include "guidance/TutorialHooks.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/NameChooserUISceneData.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(NameChooserUIRoot);

namespace {

/// The name that the field starts from. A player who never chose one starts from an empty field, with its hint.
std::string ChosenName() {
    std::string name = PlayerDataController::Get().CurrentPlayerName();
    return name == FW2PlayerInfo::DefaultName ? std::string() : name;
}

}  // namespace

Routine NameChooserUIRoot::InitializeRoutine() {
    _cancelButton->SetActive(AllowsCancel());
    // The field holds no more than the profile keeps.
    _nameInput->SetLimits(FW2PlayerInfo::NameLetters, FW2PlayerInfo::NameCodePoints);
    _nameInput->SetText(ChosenName());
    co_await NextFrame();
    // The field is activated from the callback, once the screen is shown.
    ShowUI([this] { _nameInput->Activate(); });
    QuillManager::RegisterSequenceWindow(this);
}

bool NameChooserUIRoot::AllowsCancel() const {
    const auto* data = SceneData<NameChooserUISceneData>();
    // Loaded without scene data, the screen cannot be cancelled.
    return data && data->allowCancel;
}

void NameChooserUIRoot::DidPressConfirm() {
    if (_isClosing) return;
    // If cleaning leaves nothing of the text, the stored name stays as it was and the screen
    // closes all the same.
    if (const std::string name = FW2PlayerInfo::CleanName(_nameInput->Text()); !name.empty()) {
        PlayerDataController::Get().SetPlayerName(name);
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    }
    Close();
}

void NameChooserUIRoot::DidPressCancel() {
    if (_isClosing) return;
    // Undoes the edit in the field while the screen hides. Without a chosen name to go back to,
    // the typed text stays visible but is not stored.
    if (const std::string name = ChosenName(); !name.empty()) _nameInput->SetText(name);
    Close();
}

void NameChooserUIRoot::Close() {
    _isClosing = true;
    _nameInput->Deactivate();
    // The signal goes out after the hiding and the unloading, so its receivers run when this
    // screen is gone.
    HideUI([this] { UnloadToLastMarked([] { Publish<NameChooserUIClosedSignal>(); }); });
    QuillManager::RemoveSequenceWindow(this);
}

// Returns true even where cancelling is not allowed and nothing closes; false means that the
// screen was not on top.
bool NameChooserUIRoot::TryCloseWindow() {
    if (!IsOnTop()) return false;
    if (AllowsCancel()) DidPressCancel();
    return true;
}

}  // namespace Fizzwick2
