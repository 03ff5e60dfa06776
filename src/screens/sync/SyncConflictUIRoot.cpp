/*
 * Shows the local and the cloud save and has the player keep one of them. Pressing either opens
 * the confirm frame with that save and its resolution; confirming hands the resolution to the
 * root, which closes and passes it to the action in the scene data. That data must hold both saves
 * and the action.
 */
#include "screens/sync/SyncConflictUIRoot.h"

#include "engine/text/RichText.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/LevelProgress.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SyncPlayerDataSet);
REGISTER_COMPONENT(ConfirmSyncFrame);
REGISTER_COMPONENT(SyncConflictUIRoot);

void SyncPlayerDataSet::AssignValues(const PlayerData& record) {
    const FW2PlayerInfo& info = record.PlayerInfo();
    const auto portrait = PortraitOf(info.CurrentIcon());
    _playerProfile->SetSprite(portrait);
    // Set both ways because the confirm frame reuses its set for either save: a portrait switched
    // off for one must come back for the other.
    _playerProfile->SetEnabled(portrait != nullptr);
    _playerName->SetText(LiteralText(ShownName(info.PlayerName())));
    // The level is worked out from this record's experience, not taken from the current player, as
    // the two can differ.
    const LevelProgress progress(PlayerDataController::Get().GetPlayerLevelByExperience(info.TotalExperience()));
    _playerExp->SetProgress(progress.level, progress.fill, progress.text);
    _playerCoins->SetText(std::to_string(record.Resources().Coins()));
    _playerGems->SetText(std::to_string(record.Resources().Premium()));
    _saveTimestamp->SetText(record.DataTimestamp().ToLocalTime().ToString("yyyy/MM/dd  HH:mm:ss"));
}

void ConfirmSyncFrame::ShowConfirmation(const PlayerData& playerData, PlayFabSyncResolution resolutionType) {
    // Kept for ConfirmSyncResolution, which gets no argument from the button.
    _resolutionType = resolutionType;
    _displayStatSet->AssignValues(playerData);
    const bool keepsLocal = resolutionType == PlayFabSyncResolution::KeepLocalAndOverwriteCloud;
    _localDataTitle->SetActive(keepsLocal);
    _cloudDataTitle->SetActive(!keepsLocal);
    Show();
    // Both confirming and cancelling lock the button, so it is restarted for each showing.
    _syncConfirmButton->Restart();
}

void ConfirmSyncFrame::ConfirmSyncResolution() {
    // Confirming hides the frame just as cancelling does, and locks the button before the root
    // hears of the choice.
    CancelSyncResolution();
    _rootScene->ConfirmSync(_resolutionType);
}

void ConfirmSyncFrame::CancelSyncResolution() {
    _syncConfirmButton->Lock();
    AnimatedHide();
}

Routine SyncConflictUIRoot::InitializeRoutine() {
    _localData->AssignValues(*Conflict().localData);
    _cloudData->AssignValues(*Conflict().cloudData);
    Open();
    co_await NextFrame();
}

void SyncConflictUIRoot::OnKeepLocalPressed() {
    _confirmFrame->ShowConfirmation(*Conflict().localData, PlayFabSyncResolution::KeepLocalAndOverwriteCloud);
}

void SyncConflictUIRoot::OnKeepCloudPressed() {
    _confirmFrame->ShowConfirmation(*Conflict().cloudData, PlayFabSyncResolution::OverwriteLocalAndKeepCloud);
}

void SyncConflictUIRoot::ConfirmSync(PlayFabSyncResolution resolutionType) {
    // The action takes one choice only, so a confirmation that comes while the window is closing
    // is dropped.
    if (IsClosing()) return;
    Close();
    Conflict().conflictResolutionAction(resolutionType);
}

}  // namespace Fizzwick2
