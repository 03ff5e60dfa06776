/*
 * Ties the settings controls to PlayerDataController. Toggles and volumes are read when their
 * control appears, and a toggle writes its change straight to the controller; the only save made
 * here follows a reset. The system panel mixes signals with polling: log-in and language changes
 * are announced to it, while the network state is compared on each update.
 */
#include "screens/player/settings/OptionsPanels.h"

#include "commerce/AppConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "framework/SystemSignals.h"
#include "online/OnlineSignals.h"
#include "online/PlayFabSyncManager.h"
#include "online/PlayerIdText.h"
#include "online/social/FacebookManager.h"
#include "persistence/PlayerDataController.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

using Player = PlayerDataController;

// Pointers to the getter and setter of one setting, so that a single toggle class can serve them
// all. The value of Setting is the index into the table below: OfferRewardedAds is 1 and takes the
// second row. A new setting needs its row at the matching place.
struct Accessors {
    bool (Player::*get)() const;
    void (Player::*set)(bool);
};

/// In the order of Setting.
constexpr Accessors Settings[] = {
    {&Player::BatterySaver, &Player::SetBatterySaver},
    {&Player::OfferRewardedAds, &Player::SetOfferRewardedAds},
    {&Player::UseNotifications, &Player::SetUseNotifications},
    {&Player::ColorBlindEnabled, &Player::SetColorBlindEnabled},
};

}  // namespace

REGISTER_COMPONENT(OptionsToggleItem);
REGISTER_COMPONENT(OptionsAudioPanel);
REGISTER_COMPONENT(OptionsSystemPanel);
REGISTER_COMPONENT(ResetDataFrame);

void OptionsToggleItem::OnEnable() {
    // Set without notifying, as this only shows the stored value and is not a change by the
    // player.
    _toggleAnimator->toggle->SetIsOnWithoutNotify((Player::Get().*Settings[static_cast<int>(_setting)].get)());
    _toggleAnimator->SkipToggle();
}

void OptionsToggleItem::DidToggle() {
    (Player::Get().*Settings[static_cast<int>(_setting)].set)(_toggleAnimator->toggle->IsOn());
    _toggleAnimator->UpdateToggle();
}

void OptionsAudioPanel::Show(Callback onShown) {
    // The rows get their values before the base class shows the panel.
    const Player& player = Player::Get();
    _musicPanel->SetInitialValues(VolumeType::Music, Translate("label.music"), player.BGMVolume(), player.BGMEnabled());
    _sfxPanel->SetInitialValues(VolumeType::SFX, Translate("label.soundeffects.short"), player.SFXVolume(),
                                player.SFXEnabled());
    _voicesPanel->SetInitialValues(VolumeType::Voices, Translate("label.voices.full"), player.VoiceVolume(),
                                   player.VoiceEnabled());
    BaseFrame::Show(std::move(onShown));
}

void OptionsSystemPanel::OnEnable() {
    BaseFrame::OnEnable();
    // These receivers last only while the panel is enabled, so each enabling registers them again
    // and refreshes the texts that may have gone stale in between.
    ReceiveWhileEnabled<DidLogInFacebook>(&OptionsSystemPanel::UpdateFBButton);
    ReceiveWhileEnabled<DidFailLogInFacebook>(&OptionsSystemPanel::UpdateFBButton);
    ReceiveWhileEnabled<DidChangeLanguage>(&OptionsSystemPanel::LoadLanguage);
    _playerID->SetText(PlayerIdText());
    _gameVersion->SetText(Application::Version() + AppConstants::PlatformKey());
    UpdateFBButton();
    LoadLanguage();
}

void OptionsSystemPanel::Update() {
    // Nothing tells of the network coming or going, so the page looks for itself while it is open.
    if (PlayFabSyncManager::Instance()->IsOnline() != _wasOnline) UpdateFBButton();
}

// Recording the state here is what stops Update from calling this again until the network changes.
// Offline, the button keeps its text but cannot be pressed.
void OptionsSystemPanel::UpdateFBButton() {
    _wasOnline = PlayFabSyncManager::Instance()->IsOnline();
    _facebookText->SetTerm(FacebookManager::Instance()->IsLoggedIn() ? "action.disconnect" : "action.connect");
    _facebookButton->SetInteractable(_wasOnline);
}

void OptionsSystemPanel::LoadLanguage() {
    // A language code missing from the list leaves the label as it was.
    if (const LanguageData* language = _languageList->LanguageDataForCode(Player::Get().LanguageSelected())) {
        _languageText->SetText(language->localizedName);
    }
}

void OptionsSystemPanel::DidPressFacebook() {
    FacebookManager& social = *FacebookManager::Instance();
    // Asks for the network state again, since it may have changed after the last Update.
    if (!PlayFabSyncManager::Instance()->IsOnline()) {
        Log::Warning("Attempted to connect or disconnect from facebook while game is offline");
    } else if (social.IsLoggedIn()) {
        // Logging out reports back through this callback, while the outcome of logging in arrives
        // as one of the two signals received in OnEnable.
        social.LogOut(Bind(this, &OptionsSystemPanel::UpdateFBButton));
    } else {
        social.LogInWithReadPermissions();
    }
}

void ResetDataFrame::Show(Callback onShown) {
    PopupFrame::Show(std::move(onShown));
    // A yes locks the button, so each showing has to restart it.
    _yesButton->Restart();
}

void ResetDataFrame::DidPressResetDataYes() {
    if (!IsOpen()) return;
    _yesButton->Lock();
    // The order matters: the wiped data is saved before the reload is asked for, or the reload
    // could find the old save.
    Player::Get().ResetData();
    Player::Get().Save(SaveDataType::AlwaysOnline);
    Publish<SystemReloadData>();
}

}  // namespace Fizzwick2
