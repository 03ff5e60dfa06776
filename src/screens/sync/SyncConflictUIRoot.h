/*
 * Lays out a screen that settles a save conflict in two steps. The root holds one summary for each
 * of the two saves and a handler for keeping either. The confirm frame takes a record together
 * with a resolution, keeps that resolution, and points back to the root, whose ConfirmSync accepts
 * one. Both steps use the same summary component, which is filled from a PlayerData record.
 */
#pragma once

#include "engine/ui/Image.h"
#include "screens/sync/SyncConflictSceneData.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/frames/PopupFrame.h"
#include "ui/frames/WindowUIRoot.h"
#include "ui/widgets/CountdownButton.h"

namespace Fizzwick2 {

// Declared ahead because the frame and the root refer to each other.
class SyncConflictUIRoot;

/// The summary of one save.
class SyncPlayerDataSet : public Component {
public:
    void AssignValues(const PlayerData& record);

private:
    Ref<Image> _playerProfile;
    Ref<Label> _playerName;
    Ref<LevelProgressGroup> _playerExp;
    Ref<Label> _playerCoins;
    Ref<Label> _playerGems;
    Ref<Label> _saveTimestamp;

    REFLECT(SyncPlayerDataSet, Component, _playerProfile, _playerName, _playerExp, _playerCoins, _playerGems,
            _saveTimestamp);
};

/// Shows the chosen save once more, since the other will be lost.
class ConfirmSyncFrame : public PopupFrame {
public:
    void ShowConfirmation(const PlayerData& playerData, PlayFabSyncResolution resolutionType);
    void ConfirmSyncResolution();
    void CancelSyncResolution();

private:
    Ref<SyncConflictUIRoot> _rootScene;
    Ref<SyncPlayerDataSet> _displayStatSet;
    Ref<GameObject> _localDataTitle;
    Ref<GameObject> _cloudDataTitle;
    Ref<CountdownButton> _syncConfirmButton;
    // Value-initialised, so it is not indeterminate before a choice has been stored.
    PlayFabSyncResolution _resolutionType{};

    REFLECT(ConfirmSyncFrame, PopupFrame, _rootScene, _displayStatSet, _localDataTitle, _cloudDataTitle,
            _syncConfirmButton, ConfirmSyncResolution, CancelSyncResolution);
};

/// Lets the player choose between the device's save and the account's, when each has progress that the other lacks.
class SyncConflictUIRoot : public WindowUIRoot {
public:
    void OnKeepLocalPressed();
    void OnKeepCloudPressed();
    void ConfirmSync(PlayFabSyncResolution resolutionType);

private:
    Routine InitializeRoutine() override;
    // The scene has to be entered with a SyncConflictSceneData, since the result is dereferenced
    // at once.
    const SyncConflictSceneData& Conflict() const { return *SceneData<SyncConflictSceneData>(); }

    Ref<ConfirmSyncFrame> _confirmFrame;
    Ref<SyncPlayerDataSet> _localData;
    Ref<SyncPlayerDataSet> _cloudData;

    REFLECT(SyncConflictUIRoot, WindowUIRoot, _confirmFrame, _localData, _cloudData, OnKeepLocalPressed,
            OnKeepCloudPressed);
};

}  // namespace Fizzwick2
