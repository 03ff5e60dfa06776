/*
 * Shows the volume and the switch of one audio channel, and stores each change in the player's
 * settings. A slider change also sends an event to a small state machine, which waits until the
 * changes stop and then plays a sample sound. SetInitialValues builds that machine last, and while
 * it is absent the slider and toggle handlers return at once.
 */
#include "ui/audio/AudioPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/ToggleButton.h"

namespace Fizzwick2 {
namespace {

constexpr std::string_view SLIDER_ADJUSTED_EVENT = "SliderAdjustedEvent";
constexpr float SettleSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(AudioPanel);

void AudioPanel::SetInitialValues(VolumeType type, std::string title, int value, bool isEnabled) {
    // With the machine gone, any DidChangeSliderVolume or DidToggle call caused by the setters
    // below is ignored, so nothing is stored and no preview plays.
    _sliderOnChangeFsm.reset();  // Showing the settings is not changing them.
    _type = type;
    _panelTitle->SetText(std::move(title));
    _slider->SetRange(0, AudioVolumes::FullVolume);
    _slider->SetValue(static_cast<float>(value));
    // Read back from the slider, so that the label shows what the slider really holds.
    _volumeValue->SetText(std::to_string(static_cast<int>(_slider->Value())));
    _toggleAnimator->toggle->SetIsOn(isEnabled);
    _toggleAnimator->SkipToggle();
    BuildSliderFsm();
}

void AudioPanel::BuildSliderFsm() {
    Fsm& fsm = _sliderOnChangeFsm.emplace("SliderOnChangeFsm");
    fsm.AddState("Idle").AddTransition(SLIDER_ADJUSTED_EVENT, "Moving");
    // A further adjustment enters this state again and sets the timer back to 0. Changes at 0 and
    // 0.06 seconds thus give one preview, at about 0.16 seconds.
    fsm.AddState("Moving")
        .OnEnter([this] { _sliderFsmTimer = 0; })
        .OnUpdate([this] {
            _sliderFsmTimer += Time::Delta();
            if (_sliderFsmTimer >= SettleSeconds) _sliderOnChangeFsm->SendEvent("SliderTimerDone");
        })
        .AddTransition(SLIDER_ADJUSTED_EVENT, "Moving")
        .AddTransition("SliderTimerDone", "Movement");
    fsm.AddState("Movement")
        .OnEnter([this] {
            PlayPreview();
            // Leaves again at once, so the machine is back in Idle and ready for the next
            // adjustment.
            _sliderOnChangeFsm->SendEvent("Done");
        })
        .AddTransition("Done", "Idle");
    fsm.Start("Idle");
}

void AudioPanel::Update() {
    if (_sliderOnChangeFsm) _sliderOnChangeFsm->Update();
}

void AudioPanel::DidChangeSliderVolume() {
    if (!_sliderOnChangeFsm) return;
    const auto volume = static_cast<uint16_t>(_slider->Value());
    _volumeValue->SetText(std::to_string(volume));
    AudioVolumes::StoreVolume(_type, volume);
    _sliderOnChangeFsm->SendEvent(SLIDER_ADJUSTED_EVENT);
}

void AudioPanel::DidPressVolumeUp() {
    // One step is one unit on the range from 0 to FullVolume.
    _slider->SetValue(_slider->Value() + 1);
}

void AudioPanel::DidPressVolumeDown() {
    _slider->SetValue(_slider->Value() - 1);
}

void AudioPanel::DidToggle() {
    if (!_sliderOnChangeFsm) return;
    const bool isOn = _toggleAnimator->toggle->IsOn();
    AudioVolumes::StoreEnabled(_type, isOn);
    _toggleAnimator->UpdateToggle();
    // Switching a channel off gives no preview, as it could not be heard.
    if (isOn) PlayPreview();
}

void AudioPanel::PlayPreview() const {
    // The music is its own preview.
    if (_type == VolumeType::SFX) AudioManager::Get().PlaySFX(AudioId::ButtonPress);
    if (_type == VolumeType::Voices) AudioManager::Get().PlayRandomPatronVoice();
}

}  // namespace Fizzwick2
