#pragma once

#include "engine/ui/Button.h"
#include "ui/audio/AudioPanel.h"
#include "ui/localization/LanguageSelectionFrame.h"
#include "ui/widgets/CountdownButton.h"
#include "ui/widgets/ToggleButton.h"

namespace Fizzwick2 {

enum class Setting { BatterySaver, OfferRewardedAds, UseNotifications, ColorBlind };
REFLECT_ENUM(Setting, BatterySaver, OfferRewardedAds, UseNotifications, ColorBlind);

/// The switch of one setting. It writes the setting at once; saving is its screen's job.
class OptionsToggleItem : public Component {
public:
    void DidToggle();

private:
    void OnEnable() override;

    Setting _setting{};
    Ref<ToggleButton> _toggleAnimator;

    REFLECT(OptionsToggleItem, Component, _setting, _toggleAnimator, DidToggle);
};

/// The rows of the three audio channels.
class OptionsAudioPanel : public BaseFrame {
public:
    void Show(Callback onShown = {}) override;

private:
    Ref<AudioPanel> _musicPanel;
    Ref<AudioPanel> _sfxPanel;
    Ref<AudioPanel> _voicesPanel;

    REFLECT(OptionsAudioPanel, BaseFrame, _musicPanel, _sfxPanel, _voicesPanel);
};

/// The language, the social account and what identifies this copy of the game.
class OptionsSystemPanel : public BaseFrame {
public:
    void DidPressFacebook();

private:
    void OnEnable() override;
    void Update() override;
    void UpdateFBButton();
    void LoadLanguage();

    Ref<Label> _languageText;
    Ref<Label> _gameVersion;
    Ref<Label> _playerID;
    Ref<Button> _facebookButton;
    Ref<Label> _facebookText;
    Asset<LanguageList> _languageList;
    bool _wasOnline = false;

    REFLECT(OptionsSystemPanel, BaseFrame, _languageText, _gameVersion, _playerID, _facebookButton, _facebookText,
            _languageList, DidPressFacebook);
};

/// Asks whether to wipe the save, and starts the game again if so.
class ResetDataFrame : public PopupFrame {
public:
    void Show(Callback onShown = {}) override;
    void DidPressResetDataYes();

private:
    Ref<CountdownButton> _yesButton;

    REFLECT(ResetDataFrame, PopupFrame, _yesButton, DidPressResetDataYes);
};

}  // namespace Fizzwick2
