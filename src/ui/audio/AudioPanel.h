#pragma once

#include <optional>

#include "framework/Prelude.h"
#include "framework/fsm/Fsm.h"
#include "persistence/PlayerDataSignals.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Fizzwick2 {

class ToggleButton;

/// The settings row of one audio channel. It writes the player's settings at once; saving them is its screen's job.
/// The scene binds the slider, the toggle and the two buttons to the `Did...` methods.
class AudioPanel : public Component {
public:
    /// Until this is called the row is inert.
    void SetInitialValues(VolumeType type, std::string title, int value, bool isEnabled);

    void DidChangeSliderVolume();
    void DidPressVolumeUp();
    void DidPressVolumeDown();
    void DidToggle();

private:
    void Update() override;
    void BuildSliderFsm();
    void PlayPreview() const;

    Ref<Label> _volumeValue;
    Ref<Label> _panelTitle;
    Ref<ToggleButton> _toggleAnimator;
    Ref<Slider> _slider;

    VolumeType _type{};
    /// Holds the preview back until the slider has come to rest.
    std::optional<Fsm> _sliderOnChangeFsm;
    float _sliderFsmTimer = 0;

    REFLECT(AudioPanel, Component, _volumeValue, _panelTitle, _toggleAnimator, _slider, DidChangeSliderVolume,
            DidPressVolumeUp, DidPressVolumeDown, DidToggle);
};

}  // namespace Fizzwick2
