/*
 * Wires the header to the signals that steer it, after a first pass that fills it from the saved
 * snapshots. Panel signals for the container end in one decision, made from a wish and a pin. A
 * fall in a value is shown as soon as it is announced, while most gains wait for a sequence that
 * runs gauges, then counters, then waits for the flying icons. New snapshots are requested only
 * when no sequence is left, because gains are measured against the old ones.
 */
#include "screens/player/header/PlayerHeaderUIRoot.h"

#include "framework/NavigationSignals.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataSignals.h"
#include "screens/player/LevelProgress.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PlayerHeaderUIRoot);

Routine PlayerHeaderUIRoot::InitializeRoutine() {
    _gauges->Open();
    for (const auto& counter : Counters()) {
        counter->ReadSnapshot();
        counter->ShowSnapshot();
    }
    UpdatePlayerProfile();
    ListenForPanels();
    ListenForValues();
    ListenForAnimations();
    // Published after the listeners are registered, so that the header's own receiver gets it too.
    Publish<UpdateResourceEvent>();
    // A panel starts out as shown, so this one has to be put away here. It stays away until a
    // DidShowMap has come and it is then asked for.
    _venuePPPanel->Hide();

    _manaCountdown->Begin();
    PlayerDataController::Get().UpdateAdTimerCheck();
    StatsDataController::Get().ResetWeeklyQuestsCheck();
    StatsDataController::Get().ResetDailyQuestsCheck();
    co_await NextFrame();
}

void PlayerHeaderUIRoot::OnDisable() {
    if (auto& player = PlayerDataController::Get(); player.IsInitialized()) player.CanUseTimers(false);
}

void PlayerHeaderUIRoot::ListenForPanels() {
    Receive<ShowPlayerInfo>([this] { _playerInfoPanel->Show(); });
    Receive<HidePlayerInfo>([this] { _playerInfoPanel->Hide(); });
    Receive<ShowPlayerHeader>([this] { WantHeader(true); });
    Receive<HidePlayerHeader>([this] { WantHeader(false); });
    // A pin wins over a wish to hide without erasing it. If HidePlayerHeader arrives while pinned,
    // _isWanted becomes false but false || true keeps the header out; unpinning then gives false
    // || false and it slides away.
    Receive<PinPlayerHeader>([this](const PinPlayerHeader& pin) {
        _isPinned = pin.pinned;
        WantHeader(_isWanted);
    });
    Receive<ShowVenuePPExperience>([this] {
        if (_hasShownMap) _venuePPPanel->Show();
    });
    Receive<HideVenuePPExperience>([this] { _venuePPPanel->Hide(); });
    // Saves the wish rather than the visible state, so that a pin in force now is not taken for a
    // wish on return. There is one slot, and a second save overwrites the first.
    Receive<SavePlayerShownState>([this] { _playerInfoShown = _isWanted; });
    Receive<ReturnPlayerShownState>([this] { WantHeader(_playerInfoShown); });
    Receive<SaveVenuePPShownState>([this] { _ppPanelShownState = _venuePPPanel->IsShown(); });
    Receive<ReturnVenuePPShownState>([this] { _venuePPPanel->SetShown(_ppPanelShownState); });
    Receive<DidShowMap>([this] {
        _hasShownMap = true;
        HandleQueuedBoostVisuals();
        _venuePPPanel->Hide();
    });
}

void PlayerHeaderUIRoot::WantHeader(bool wanted) {
    _isWanted = wanted;
    _containerPanel->SetShown(_isWanted || _isPinned);
}

void PlayerHeaderUIRoot::ListenForValues() {
    Receive<UpdateResourceEvent>([this] {
        for (const auto& counter : Counters()) counter->ShowIfFallen();
        _gauges->ShowIfFallen();
    });
    Receive<OnPlayerSnapshotTaken>([this] {
        for (const auto& counter : Counters()) counter->ReadSnapshot();
    });
    Receive<UpdatePlayerAvatar>(&PlayerHeaderUIRoot::UpdatePlayerProfile);
    _manaCountdown->Regenerated.Add(_mana.Get(), &HeaderCounter::ShowSaved);
}

void PlayerHeaderUIRoot::ListenForAnimations() {
    Receive<UpdateXPLevelEvent>([this] { _gauges->HandleXPPromise(_playButtonRoot->Position(), false); });
    Receive<AnimateXPEvent>([this](const AnimateXPEvent& request) {
        // The request is copied into the callback because the promise may settle after this
        // handler has returned.
        _gauges->HandleXPPromise(_playButtonRoot->Position(), true).Finally(this, [request] {
            request.deferred.Resolve();
        });
    });
    Receive<AnimatePPEvent>([this](const AnimatePPEvent& request) {
        _gauges->HandlePPPromise(_playButtonRoot->Position(), true).Finally(this, [request] {
            request.deferred.Resolve();
        });
    });
    Receive<OnCoinsCollected>(
        [this](const OnCoinsCollected& coins) { StartRoutine(_coins->AnimateGain(coins.sourcePos)); });
    Receive<ForceAnimateResources>([this](const ForceAnimateResources& request) {
        StartRoutine(AnimateResourceSequence(request.overridePos ? request.pos : _playButtonRoot->Position(),
                                             request.includeXP));
    });
    // Any other gain shows in the next sequence, as a part of the difference from the snapshot.
    Receive<OnResourceEarned>([this](const OnResourceEarned& earned) {
        if (earned.instant) _flights->Launch(earned);
    });
    Receive<UpdateResourceAnimationGraphic>([this](const UpdateResourceAnimationGraphic& icons) {
        for (const auto& icon : icons.list) icon->SetSprite(_flights->SpriteFor(icons.type));
    });
    Receive<OnQuestClaimed>(
        [this](const OnQuestClaimed& quest) { Instantiate(_questClaimedVFXPrefab)->SetPosition(quest.pos); });
}

// Counters play one after another, each awaited before the next starts. Sequences can overlap:
// with two under way the count is 2, the first to finish brings it to 1 and leaves the snapshots
// alone, and the second brings it to 0 and renews them.
Routine PlayerHeaderUIRoot::AnimateResourceSequence(Vec2 source, bool includeXP) {
    ++_sequences;
    co_await NextFrame();
    if (includeXP) {
        co_await _gauges->HandleXPPromise(source, false);
        co_await _gauges->HandlePPPromise(source, false);
    }
    for (const auto& counter : Counters()) co_await counter->AnimateGain(source);
    // IsFlying covers every burst of _flights, including those launched for an instant
    // OnResourceEarned, so these hold the sequence back as well.
    co_await Until([this] { return !_flights->IsFlying() && !_gauges->IsBusy(); });
    // A sequence that is still under way needs the old snapshots.
    if (--_sequences == 0) _gauges->TakeSnapshots();
}

void PlayerHeaderUIRoot::UpdatePlayerProfile() {
    // An avatar without a portrait leaves the previous sprite in place.
    if (const auto sprite = PortraitOf(PlayerDataController::Get().CurrentPlayerAvatar())) _portrait->SetSprite(sprite);
}

void PlayerHeaderUIRoot::HandleQueuedBoostVisuals() {
    auto& player = PlayerDataController::Get();
    for (const FW2BoostVisual& boost : player.GetQueuedBoostVisuals()) {
        Publish(CollectorBoostEvent{.type = boost.collectorType, .venueID = boost.venueID, .boosted = true});
    }
    // Without this the next DidShowMap would publish the same boosts again.
    player.ClearQueuedBoostVisuals();
}

void PlayerHeaderUIRoot::DidPressAvatar() {
    Publish<HidePlayerHeader>();
    LoadSceneNextFrame(SceneType::ProfileUI);
}

}  // namespace Fizzwick2
