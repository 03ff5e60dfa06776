#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "framework/widgets/ImageFiller.h"

namespace Fizzwick2 {

/// What both loading screens show: the progress, the player's id, the game's version and the logo.
class LoadingDisplay : public Component {
public:
    /// In percent.
    void SetProgressCount(int value);
    int ProgressCount() const { return _progressCount; }
    void UpdatePlayerInfo();

    // For the screens' animations to call.
    void LogoEntrance();
    void LogoExit();

private:
    void Start() override;

    Ref<ImageFiller> _loadingProgress;
    Ref<Label> _loadingText;
    Ref<Label> _playerIDText;
    Ref<Label> _gameVersionText;
    /// Optional. Its rig has "logo_intro", "logo_loop" and "logo_exit".
    Ref<Skeleton> _logoGraphic;
    int _progressCount = 0;

    REFLECT(LoadingDisplay, Component, _loadingProgress, _loadingText, _playerIDText, _gameVersionText, _logoGraphic,
            LogoEntrance, LogoExit);
};

}  // namespace Fizzwick2
