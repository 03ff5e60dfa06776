#include "app/Game.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Writes the smoothed frame rate into the label on its object. It shows only with --show-fps.
class FPSDisplay : public Component {
    void Awake() override { Owner()->SetActive(Runtime::Get<LaunchOptions>().showFps); }

    void Update() override {
        constexpr float Smoothing = 0.1f;
        _frameSeconds = std::lerp(_frameSeconds, Time::UnscaledDelta(), Smoothing);
        GetComponent<Label>()->SetText(fmt::format("{:.0f} fps", 1 / _frameSeconds));
    }

    float _frameSeconds = 1.0f / 60;

    REFLECT(FPSDisplay, Component);
};

REGISTER_COMPONENT(FPSDisplay);

}  // namespace Fizzwick2
