/*
 * Follows volumes and switches from the player's data and a settings row to the mixer, and listens
 * for the preview sounds. Mixer levels are in decibels: a percentage becomes 20 * log10(percentage
 * / 100), and -80 stands for off or zero. Tests either go through the controller's setters or the
 * row, or write straight into the save and announce it with the loaded signal.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/SystemSignals.h"
#include "framework/services/ServiceRegistry.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataService.h"
#include "platform/desktop/DesktopServices.h"
#include "ui/audio/AudioFixture.h"
#include "ui/audio/AudioPanel.h"

namespace Fizzwick2 {
namespace {

class AudioSettingsTest : public Testing::AudioFixture {
protected:
    // Runs after the base fixture has loaded the audio scene and after the members below are made,
    // so the row exists before the save is loaded.
    AudioSettingsTest() {
        Platform::DesktopServices::Provide({.offline = true});
        ServiceRegistry::Get().Add(*Build(R"(
            DataManager: {dataFiles: [{fileName: player.dat, type: PlayerData}]}
            PlayerManaTimer: {}
            PlayerDataService: {playerLevelReference: player/levels, manaTimer: $self})")
                                        ->GetComponent<PlayerDataService>());
        DataManager::Instance()->LoadData();
        RunFor(1);
    }

    static float Level(std::string_view bus) { return Runtime::Get<AudioMixer>().GetFloat(bus); }

    PlayerDataController& player = PlayerDataController::Get();
    Ref<GameObject> row = Build(R"(
        name: Row
        AudioPanel: {volumeValue: $Value, panelTitle: $Title, toggleAnimator: $Switch, slider: $Slider}
        children:
          - {name: Title, Label: }
          - {name: Value, Label: }
          - {name: Slider, Slider: {onValueChanged: $Row.DidChangeSliderVolume}}
          - {name: Switch, Toggle: {onValueChanged: $Row.DidToggle}, ToggleButton: {toggle: $self}})");
    Ref<AudioPanel> panel = row->GetComponent<AudioPanel>();
    Ref<Slider> slider = row->GetComponentInChildren<Slider>();
    Ref<Toggle> toggle = row->GetComponentInChildren<Toggle>();
};

TEST_F(AudioSettingsTest, AVolumeSetWhileOffWaitsForTheSwitch) {
    player.SetSFXEnabled(false);
    player.SetSFXVolume(50);
    EXPECT_EQ(Level("sfxVolume"), -80);
    player.SetSFXEnabled(true);
    // 20 * log10(0.5) is -6.0206, and the device hears the same half as a gain of 0.5.
    EXPECT_NEAR(Level("sfxVolume"), -6.0206, 1e-3);
    Audio().PlaySFX(AudioId::Pour);
    EXPECT_NEAR(ears.sounds.back()->settings.gain, 0.5, 1e-3);
    player.SetSFXVolume(0);
    // Zero has no logarithm, so it takes the level of off.
    EXPECT_EQ(Level("sfxVolume"), -80);
}

TEST_F(AudioSettingsTest, ALoadedSaveIsAppliedAndNeverLouderThanFull) {
    FW2LocalSettings& settings = player.SaveData().LocalSettings();
    settings.SetBGLevel(30);
    settings.SetSFXLevel(60000);
    settings.SetDialogEnabled(false);
    Component::Publish<SystemLocalSaveLoaded>();
    EXPECT_NEAR(Level("bgmVolume"), -10.4576, 1e-3);
    // 60000 is far over 100 and is held at full, which is 0 dB.
    EXPECT_EQ(Level("sfxVolume"), 0);
    EXPECT_EQ(Level("voiceVolume"), -80);
}

TEST_F(AudioSettingsTest, DraggingWritesEveryValueAndPreviewsOnceAtRest) {
    panel->SetInitialValues(VolumeType::SFX, "Effects", 40, true);
    for (const float value : {45.9f, 52.0f, 60.0f}) {
        // A few steps between values are too short a pause to count as rest, so no preview may
        // start yet.
        Step(4);
        slider->SetValue(value);
        // The fraction is dropped, so 45.9 is stored as 45.
        EXPECT_EQ(player.SFXVolume(), static_cast<int>(value));
    }
    EXPECT_TRUE(ears.sounds.empty());
    RunFor(0.5f);
    EXPECT_THAT(ears.Audible(), testing::ElementsAre("sfx/ButtonPress"));
    EXPECT_EQ(row->Find("Value")->GetComponent<Label>()->Text(), "60");
}

TEST_F(AudioSettingsTest, OnlySwitchingOnIsPreviewedAndMusicNever) {
    panel->SetInitialValues(VolumeType::Music, "Music", 99, false);
    toggle->SetIsOn(true);
    panel->DidPressVolumeUp();
    panel->DidPressVolumeUp();
    RunFor(0.5f);
    // Two presses from 99 stop at 100.
    EXPECT_EQ(player.BGMVolume(), 100);

    panel->SetInitialValues(VolumeType::Voices, "Voices", 70, true);
    toggle->SetIsOn(false);
    RunFor(0.5f);
    EXPECT_FALSE(player.VoiceEnabled());
    // Covers the music part as well: nothing has sounded since the test began.
    EXPECT_TRUE(ears.sounds.empty());
    toggle->SetIsOn(true);
    EXPECT_EQ(ears.Audible("voices/").size(), 1u);
}

}  // namespace
}  // namespace Fizzwick2
